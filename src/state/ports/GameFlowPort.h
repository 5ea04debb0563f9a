#pragma once
#include "engine/core/Port.h"

#include <functional>
#include <string>

namespace mb {

// What saving asks of the game flow: the game manager, the scene's world owner and the sound
// player. The game manager attaches itself while it lives; with none attached there is no game
// manager, and the save policy writes nothing.
class GameFlowPort : public Port<GameFlowPort> {
public:
    // The active scene is the forest stage ("main"), or the cat tower ("cattower").
    virtual bool IsStageScene() const { return false; }
    virtual bool IsTowerScene() const { return false; }
    // The player holds a long press; the per-frame flush waits for its end.
    virtual bool IsPressOn() const { return false; }
    // The world of the stage, or of the tower, sleeps; the world clock's steps flush instead.
    virtual bool IsSleepMode(bool isStageScene) const { return false; }
    // A key of the saved state could not be read or written.
    virtual void SetNeedUserDataErrorRecord() {}
    // Loads a scene; finishAction runs once when the new scene starts.
    virtual void MoveScene(const std::string& name, std::function<void()> finishAction) {}
    virtual void SetSoundVolume(float volume) {}
};

} // namespace mb
