// Tells the player, in words, when their progress cannot be saved, and again when it can, and what
// else the device's services have to say (a file of theirs set aside): once the town is on screen
// and no other popup is up, so the notice is never lost under a loading screen.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceNotices.h"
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

void Show(std::string text, bool toast) {
    // The log keeps what the player was told, so a spell of trouble can be traced afterwards.
    Log::Info("the player is told: " + text);
    CommonPopupManager::Request request;
    request.type = toast ? ePopupType::TOAST : ePopupType::CONFIRM;
    request.infoTxt = std::move(text);
    if (!toast) request.txt1 = Localization::Get(ButtonKey);
    CommonPopupManager::Instance().StartPopup(std::move(request));
}

void Tell(const SaveTrouble::Notice& notice) {
    Show(Localization::Format(SaveTrouble::TextKey(notice),
                              Localization::Get(SaveTrouble::CauseKey(notice.cause))),
         notice.recovered);
}

void Tell(const DeviceNotices::Notice& notice) {
    std::vector<FormatArg> args(notice.args.begin(), notice.args.end());
    Show(Localization::FormatList(notice.textKey, args), false);
}

const bool registered = [] {
    Engine::AddSystem(Engine::Phase::EndOfFrame, "save trouble notice", [] {
        if (!ReadyToTell()) return;
        if (auto notice = DeviceNotices::Take())
            Tell(*notice);
        else if (auto trouble = SaveTrouble::TakeUntold())
            Tell(*trouble);
    });
    return true;
}();

} // namespace
} // namespace mb
