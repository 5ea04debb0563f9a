/*
 * Gathers what the season screens share: closing a screen from its own object, the reward detail
 * popup and the reward toasts. The titles come from RewardTitles, and the results go out through
 * UI_Control or CommonPopupManager. RewardToast looks its message up by key and passes it on to
 * Toast, which expects text that is already localized.
 */
#include "ui/events/SeasonScreens.h"

#include "economy/RewardTitles.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"

namespace mb::SeasonScreens {
namespace {

// {0} is the message and {1} the title; the tags colour the second line alone.
constexpr const char* ToastWithTitle = "{0}\n[c][5599cc]{1}[-][/c]";

} // namespace

void CloseOwnScreen(const GameObject& screen) {
    UI_Control& ui = UI_Control::Instance();
    // Copied: closing changes the list of open screens.
    const auto open = ui.OpenIds();
    // The caller may pass either the script's object or the screen's root, so both are compared.
    // The search stops at the first match.
    for (eGUISetID id : open)
        if (ui.GetScriptObj(id) == &screen || ui.GetUIObj(id) == &screen) {
            ui.CloseUI(id);
            return;
        }
}

void ShowRewardInfo(int rewardType, int rewardValue) {
    RewardTitles& titles = RewardTitles::Instance();
    const RewardTitles::Icon icon = titles.GetRewardIcon(rewardType, rewardValue, false);
    auto [title, info] = titles.GetRewardTitle(rewardType, rewardValue, false);
    const std::string shown = GameExtensions::GetTitle(rewardType, rewardValue, title);
    // GetTitle may come back empty, in which case the plain title is shown.
    UI_Control::Instance().UIOn_MiniPopUP(icon.atlas, icon.sprite, shown.empty() ? title : shown, info,
                                          icon.AmountText("x "), rewardType,
                                          GameExtensions::CheckLimited(rewardType, rewardValue));
}

void Toast(const std::string& message, const std::string& title) {
    CommonPopupManager::Instance().StartPopup(
        ePopupType::TOAST, title.empty() ? message : Format(ToastWithTitle, message, title));
}

void RewardToast(const std::string& messageKey, const std::string& title) {
    Toast(Localization::Get(messageKey), title);
}

std::string RewardTitle(int rewardType, int rewardValue) {
    return RewardTitles::Instance().GetRewardTitle(rewardType, rewardValue, false).first;
}

} // namespace mb::SeasonScreens
