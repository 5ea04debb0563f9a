#include "flow/AccountDeletion.h"

#include "engine/device/Preferences.h"
#include "flow/DravellEventHandler.h"
#include "flow/GameManager.h"
#include "flow/SceneFlow.h"
#include "state/CloudData.h"
#include "state/LocalSave.h"
#include "ui/framework/UI_Control.h"

namespace mb {

void AccountDeletion::DeleteAccount() {
    if (GameManager::HasInstance())
        GameManager::Instance().StartCoroutine(DeleteAccountCoroutine(), "DeleteAccountCoroutine");
}

Routine AccountDeletion::DeleteAccountCoroutine() {
    // A screen may open another as it closes: twice, a frame apart.
    UI_Control::Instance().CloseAllUI();
    co_await WaitFrame{};
    UI_Control::Instance().CloseAllUI();
    co_await WaitFrame{};
    SceneFlow::Instance().MoveScene(SceneFlow::DeleteScene, DeleteAllData);
    co_await WaitFrame{};
}

// Runs as the scene "delete" starts; the deletion's outcome shows there.
void AccountDeletion::DeleteAllData() {
    if (GameManager::HasInstance()) GameManager::Instance().StopAllCoroutines();
    Preferences::DeleteAll();
    DravellEventHandler* handler = DravellEventHandler::instance();
    if (handler && handler->CurState.currentProfile)
        LocalSave::DeleteKey(
            DravellEventHandler::LanguageKey(handler->CurState.currentProfile->gamerProfileId));
    CloudData::DeletePlayerData();
}

} // namespace mb
