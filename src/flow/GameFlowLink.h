#pragma once
#include "state/ports/GameFlowPort.h"

namespace mb {

// What saving asks of the game flow, answered for the game manager while it lives: the scene, a
// long press held, the stage world's sleep, the sound volume.
class GameFlowLink : public GameFlowPort {
public:
    bool IsStageScene() const override;
    bool IsTowerScene() const override;
    bool IsPressOn() const override;
    bool IsSleepMode(bool isStageScene) const override;
    void SetNeedUserDataErrorRecord() override;
    void MoveScene(const std::string& name, std::function<void()> finishAction) override;
    void SetSoundVolume(float volume) override;
};

} // namespace mb
