// Tells the player, in words, when their progress cannot be saved, and again when it can: once the
// town is on screen and no other popup is up, so the notice is never lost under a loading screen.
#include "engine/core/Engine.h"
#include "engine/device/SaveTrouble.h"
#include "flow/SceneFlow.h"
#include "foundation/Localization.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/hud/UI_MainRoot.h"

namespace mb {
namespace {

constexpr const char* ButtonKey = "okay";

bool ReadyToTell() {
    return SceneFlow::IsGamePlayScene() && UI_MainRoot::Instance() &&
           !CommonPopupManager::Instance().IsOpenPopup();
}

void Tell(const SaveTrouble::Notice& notice) {
    std::string text = Localization::Format(SaveTrouble::TextKey(notice),
                                            Localization::Get(SaveTrouble::CauseKey(notice.cause)));
    CommonPopupManager::Request request;
    request.type = notice.recovered ? ePopupType::TOAST : ePopupType::CONFIRM;
    request.infoTxt = std::move(text);
    if (!notice.recovered) request.txt1 = Localization::Get(ButtonKey);
    CommonPopupManager::Instance().StartPopup(std::move(request));
}

const bool registered = [] {
    Engine::AddSystem(Engine::Phase::EndOfFrame, "save trouble notice", [] {
        if (!ReadyToTell()) return;
        if (auto notice = SaveTrouble::TakeUntold()) Tell(*notice);
    });
    return true;
}();

} // namespace
} // namespace mb
