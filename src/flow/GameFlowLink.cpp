/*
 * Passes the save layer's questions and requests on to the scene flow, the game manager, the stage
 * world and the sound manager, keeping no state of its own.
 */
#include "flow/GameFlowLink.h"

#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "stage/SpawnRoot.h"

namespace mb {

bool GameFlowLink::IsStageScene() const {
    return SceneFlow::IsStageScene();
}

bool GameFlowLink::IsTowerScene() const {
    return SceneFlow::IsTowerScene();
}

bool GameFlowLink::IsPressOn() const {
    // Asking for the instance would create a manager when none exists, so its presence is checked
    // first.
    return GameManager::HasInstance() && GameManager::Instance().IsPressOn();
}

bool GameFlowLink::IsSleepMode(bool isStageScene) const {
    // The scene's own world owner answers: the forest's sleeps by its clock, the tower's never.
    (void)isStageScene;
    const SpawnRoot* root = SpawnRoot::Instance();
    // Without a world owner the answer is awake.
    return root && root->IsSleepMode();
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
