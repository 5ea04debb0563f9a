/*
 * Fills the small popup that explains a reward. The opener hands its arguments to SetInfo, which
 * sizes the icon, lets Choose pick the text, window size and shortcut for the reward type, and
 * then applies that layout to the widgets. Choose touches no widget, but its result depends on
 * what stands on the stage at that moment, so the same reward can get a shortcut one time and none
 * the next.
 */
#include "ui/framework/UI_MiniPopup.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Localization.h"
#include "foundation/defRewardType.h"
#include "stage/Spawn.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_MiniPopup> registration("UI_MiniPopup", {{"OnStartUI", &UI_MiniPopup::OnStartUI}});

constexpr int EventPlaceWork = 108;
constexpr int BalloonWork = 12;
constexpr int ThemeWork = 5;
// A number of cats, unlike the work indexes above. The test against it is strict: five cats are
// too few, six are enough.
constexpr int ThemeCats = 5;

struct Size {
    float width, height;
};
constexpr Size Plain{640, 400};
constexpr Size WithShortcut{640, 520};
constexpr Size Bare{500, 300};

// False when there is no stage at all, so outside it the rewards tied to a work place take their
// layout without a working shortcut.
bool StageHas(int workIndex) {
    Spawn* spawn = Spawn::Instance();
    return spawn && spawn->WorkRegistry::GetWork(workIndex);
}

int StageCats() {
    Spawn* spawn = Spawn::Instance();
    if (!spawn) return 0;
    const auto& works = spawn->GetWorkAll();
    return int(std::count_if(works.begin(), works.end(), [](const auto& w) { return w && w->_unit; }));
}

// The last test covers four consecutive values starting at JAM_2, so those four types must stay
// next to each other in the numbering.
bool IsTreat(int rewardType) {
    return rewardType == defRewardType::PUDDING || rewardType == defRewardType::MACARON ||
           (rewardType >= defRewardType::JAM_2 && rewardType <= defRewardType::JAM_2 + 3);
}

UI_MiniPopup::Layout Make(std::string info, Size size, bool shortcut = false, bool active = false,
                          std::function<void()> action = {}) {
    return {std::move(info), shortcut, active, std::move(action), size.width, size.height};
}

} // namespace

void UI_Control::UIOn_MiniPopUP(std::string _atlas, std::string _sprName, std::string _title,
                                std::string _info, std::string _num, int _rewardType, bool _isLimitedTag) {
    // Captures by value, so the closure owns its strings and does not lean on this call's
    // parameters.
    Open(eGUISetID::MiniPopUP, [=](GameObject& screen) {
        if (auto* popup = screen.GetComponent<UI_MiniPopup>())
            popup->SetInfo(_atlas, _sprName, _title, _info, _num, _rewardType, _isLimitedTag);
    });
}

UI_MiniPopup::Layout UI_MiniPopup::Choose(int rewardType, const std::string& infoTxt) {
    switch (rewardType) {
    case defRewardType::FURNITURE:
        return Make(Localization::Get("info_item_furniture"), Plain);
    case defRewardType::TOWER_PROP:
        return Make(Localization::Get("info_item_prop"), Plain);
    case defRewardType::EVENTPLACE:
        if (StageHas(EventPlaceWork))
            return Make(Localization::Get("info_item_eventPlace1"), WithShortcut, true, true, [] {
                UI_Control::Instance().UIOn_EventPlace(
                    Spawn::Instance()->WorkRegistry::GetWork(EventPlaceWork));
            });
        // The shortcut still shows here, but grey and without an action; the other types drop the
        // button altogether when their place is missing.
        return Make(Localization::Get("info_item_eventPlace2"), WithShortcut, true, false);
    case defRewardType::SKIN_BALLOON:
        if (StageHas(BalloonWork))
            return Make(Localization::Get("skinballoon_info_0"), WithShortcut, true, true, [] {
                UI_Control::Instance().UIOn_FuctionInfo(Spawn::Instance()->WorkRegistry::GetWork(BalloonWork),
                                                        -1);
            });
        return Make(infoTxt, Plain);
    case defRewardType::LAMP:
    case defRewardType::THEME:
        // Lamp and theme share this condition and the shortcut. They differ only when it fails: a
        // lamp keeps the caller's text, a theme gets a fixed line.
        if (StageCats() > ThemeCats && StageHas(ThemeWork))
            return Make(infoTxt, WithShortcut, true, true, [] { UI_Control::Instance().UIOn_Theme(); });
        return Make(rewardType == defRewardType::LAMP ? infoTxt : Localization::Get("info_item_theme2"),
                    Plain);
    default:
        // Without a text the window shrinks from 640x400 to 500x300.
        return Make(infoTxt, infoTxt.empty() ? Bare : Plain);
    }
}

void UI_MiniPopup::SetInfo(const std::string& atlas, const std::string& sprName, const std::string& title,
                           const std::string& infoTxt, const std::string& num, int rewardType,
                           bool isLimitedTag) {
    if (Sprite* icon = spr_icon.TryGet()) {
        icon->SetAtlas(atlas);
        icon->SetSprite(sprName);
    }
    PlaceIcon(num, rewardType);
    Layout layout = Choose(rewardType, infoTxt);
    ShowShortcut(layout);
    if (Sprite* bg = spr_bg.TryGet()) bg->SetSize(layout.width, layout.height);
    if (Label* label = txt_info.TryGet()) label->SetText(layout.info);
    if (Label* label = txt_title.TryGet()) label->SetText(title);
    if (Label* label = txt_num.TryGet()) label->SetText(num);
    if (GameObject* tag = tag_limited.TryGet()) tag->SetActive(isLimitedTag);
}

// An empty num leaves room for a large icon: 110 wide at height 72. With a count, a treat is drawn
// at 86 and raised to 90, anything else at 64 and height 72.
void UI_MiniPopup::PlaceIcon(const std::string& num, int rewardType) {
    Sprite* icon = spr_icon.TryGet();
    if (!icon) return;
    float side = num.empty() ? 110 : IsTreat(rewardType) ? 86 : 64;
    float y = !num.empty() && IsTreat(rewardType) ? 90 : 72;
    icon->SetSize(side, side);
    icon->gameObject().SetLocalPosition({0, y, 0});
}

void UI_MiniPopup::ShowShortcut(const Layout& layout) {
    Button* button = bt_shortcut.TryGet();
    if (!button) return;
    button->gameObject().SetActive(layout.shortcut);
    // A hidden button keeps its old caption and handler; the next layout that shows it replaces
    // both.
    if (!layout.shortcut) return;
    if (Label* caption = txt_shortcut.TryGet()) {
        caption->SetText(Localization::Get("shortcut"));
        caption->outlineColor =
            layout.shortcutActive ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    }
    if (Sprite* face = spr_shortcut.TryGet())
        face->SetSprite(layout.shortcutActive ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray);
    // The screen is reused between openings, so without this a click would also run the shortcut
    // of rewards shown earlier. It also leaves a grey button with nothing to run.
    button->onClick.Clear();
    if (layout.action) button->onClick.Add(layout.action);
}

} // namespace mb
