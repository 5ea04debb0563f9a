#include "flow/GameFlowLink.h"

#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/WorldClock.h"

namespace mb {

bool GameFlowLink::IsStageScene() const {
    return SceneFlow::IsStageScene();
}

bool GameFlowLink::IsTowerScene() const {
    return SceneFlow::IsTowerScene();
}

bool GameFlowLink::IsPressOn() const {
    return GameManager::HasInstance() && GameManager::Instance().IsPressOn();
}

bool GameFlowLink::IsSleepMode(bool isStageScene) const {
    // The tower runs no world clock of its own, so it never sleeps.
    if (!isStageScene) return false;
    return WorldClock::Exists() && WorldClock::Instance().HasClockHost() &&
           WorldClock::Instance().IsSleepMode();
}

void GameFlowLink::SetNeedUserDataErrorRecord() {
    if (GameManager::HasInstance()) GameManager::Instance().NeedUserDataErrorRecord = true;
}

void GameFlowLink::MoveScene(const std::string& name, std::function<void()> finishAction) {
    GameManager::Instance().MoveScene(name, std::move(finishAction));
}

void GameFlowLink::SetSoundVolume(float volume) {
    SoundManager::Instance().SetVolume(volume);
}

} // namespace mb
