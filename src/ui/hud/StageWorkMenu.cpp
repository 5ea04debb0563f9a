/*
 * Fills, places and serves the menu of a tapped work place. ShowWorkMenuOn remembers the work in
 * targetWork, has one method dress each of the three buttons and report whether it applies, then
 * spreads the ones that do and hands the place's position to UIFollowTarget. The button handlers
 * read targetWork back and lead to a HUD screen, a progress popup or the boost offer, whose paid
 * path ends in Reward_UniqueActionPlus. The buttons are reused from work to work, so what one work
 * turns on has to be reset for the next. One routine handle, coWorkGaugeFlow, serves the third
 * button's gauge for trips and boosts alike.
 */
#include "ui/hud/StageWorkMenu.h"

#include "economy/Currencies.h"
#include "economy/FlowPort.h"
#include "economy/Production.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "flow/Control.h"
#include "flow/SoundManager.h"
#include "flow/WorldClock.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/TimedActions.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "state/DataManager.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/hud/PlayPointPrice.h"
#include "ui/hud/UIFollowTarget.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

// The pieces of the three buttons, in their child order.
enum FirstChild { FirstIcon = 0, FirstBadge = 1 };
enum SecondChild { SecondLabel = 0, SecondIcon = 1 };
enum ThirdChild { ThirdIcon = 0, ThirdGauge = 1, ThirdPrice = 2 };
enum PriceChild { PriceCaption = 0, PriceAmount = 1 };
// A kitten house's trip counter keeps the packed ticket's row in its millions.
constexpr int TicketDigit = 1000000;
// The least StageUnitCount at which the third button offers music and themes: with 5 units the
// music shows and the themes do not yet.
constexpr int MusicCats = 5, ThemeCats = 6;
constexpr float LevelIconSize = 112, SkinIconSize = 84;
// The level's tag is as wide as its number with this much sand either side, and never narrower
// than a round tag or wider than its button.
constexpr float LevelTagMargin = 16, LevelTagLeast = 52, LevelTagMost = 124;
// Handed to AdsWatchedEvent once a boost has started, so that the two boosts are reported apart.
constexpr int CriticalAdsNumber = 5, RecipeUpAdsNumber = 6;

// Null when the button has no such child or the child carries no T, so callers test the result
// before using it.
template <class T>
T* PartOf(GameObject& button, int child) {
    GameObject* at = button.TryGetChild(child);
    return at ? at->GetComponentInChildren<T>(true) : nullptr;
}

// Sizes the tag under a level label (its first child) to the number just written.
void FitLevelTag(Label& label) {
    GameObject* tag = label.gameObject().TryGetChild(0);
    auto* sprite = tag ? tag->GetComponent<Sprite>() : nullptr;
    if (!sprite) return;
    // A number printed 40 wide gives a tag of 40 + 32 = 72; one printed 10 wide gives 42 and is
    // raised to 52, and one printed 120 wide gives 152 and is cut to 124.
    const float width = label.printedSize().x + 2 * LevelTagMargin;
    sprite->SetSize(std::clamp(width, LevelTagLeast, LevelTagMost), sprite->height);
}

void ShowPart(GameObject& button, int child, bool on) {
    if (GameObject* at = button.TryGetChild(child)) at->SetActive(on);
}

// An empty name changes the atlas alone, and a button without that child or sprite is left as it
// is.
void SetIcon(GameObject& button, int child, const std::string& atlas, const std::string& name) {
    if (auto* sprite = PartOf<Sprite>(button, child)) {
        sprite->SetAtlas(atlas);
        if (!name.empty()) sprite->SetSprite(name);
    }
}

// A unit at the work decides before the work's type does. An empty result means the work has no
// first button, which ShowFirstButton takes as its cue to hide it; function and premium works fall
// back to the info icon.
std::string FirstSpriteOf(const Work& work) {
    if (work._unit) return work._unit->IsKitty() ? "icon_baby" : "icon_cat";
    if (work.Type() == WorkType::Function) return StageWorkMenu::GetWorkSprName(work.Index());
    if (work.Type() != WorkType::Premium) return {};
    switch (work.Index()) {
    case WorkIndex::Sloth:
        return "icon_point";
    case 108:
    case 116:
        return "icon_build";
    case 110:
        return "icon_observatory";
    case 111:
        return "icon_furnitureshop";
    case 112:
        return "bt_unitStorage";
    case WorkIndex::Butterfly:
        return "bt_tripshop";
    default:
        return "icon_info";
    }
}

// The lessons that go on through a work's first button: the treasure box, the balloon skins, and
// making, wearing and feeding for a grown cat. The lesson must still be due: the menu opens again
// after a screen, before the next check pass, and a lesson just learnt there must not send the
// player back in.
bool GuidesFirstButton(const Work& work) {
    UI_Stage* hud = UI_Stage::Instance();
    int step = hud ? hud->ActiveTutorialIndex() : -1;
    // Without a HUD the step is already -1, so the null pointer is not reached here. A step that
    // fails the check is dropped to -1 as well, the same as no lesson.
    if (step != -1 && !hud->CheckTutorial(step)) step = -1;
    if (work._unit) {
        if (work._unit->IsKitty()) return false;
        return step == TUTORIAL::Make || step == TUTORIAL::Equip || step == TUTORIAL::Feed;
    }
    if (work.Type() != WorkType::Function) return false;
    if (work.Index() == StageTutorial::BalloonWork)
        return step == TUTORIAL::Balloon_Skin_Package || step == TUTORIAL::Balloon_Skin_Equip;
    return work.Index() == StageTutorial::TreasureWork && step == TUTORIAL::Treasure;
}

} // namespace

std::string StageWorkMenu::GetWorkSprName(int workIndex) {
    switch (workIndex) {
    case 3:
        return "icon_treasure";
    case 8:
        return "icon_quest";
    case WorkIndex::Fishing:
        return "fishingNow";
    case WorkIndex::Crane:
        return "icon_crane";
    case 33:
        return "icon_aqua";
    default:
        return "icon_info";
    }
}

// Goes from the sub menu to its first child, the panel, and from there to the group; a missing
// link anywhere on the way gives null. The const_cast is there because HudOf takes a non-const
// group of methods.
GameObject* StageWorkMenu::MenuGroup(int group) const {
    GameObject* menu = HudOf(const_cast<StageWorkMenu&>(*this)).set_subMenu.TryGet();
    GameObject* panel = menu ? menu->TryGetChild(0) : nullptr;
    return panel ? panel->TryGetChild(group) : nullptr;
}

GameObject* StageWorkMenu::MenuButton(int k) const {
    GameObject* group = MenuGroup(WorkButtons);
    return group ? group->TryGetChild(k) : nullptr;
}

void StageWorkMenu::ShowWorkMenuOn(const std::shared_ptr<Work>& work) {
    if (!work) return;
    UI_Stage& hud = HudOf(*this);
    hud.ShowGuideOff();
    // In move mode the guide has been taken down but no menu opens, and targetWork keeps its
    // former value.
    if (hud.IsMoveModeShown()) return;
    if (hud.IsShowSubMenu(false) && work == targetWork) {
        if (Control* control = Control::Find()) control->CancelSelect(false);
        hud.ShowSubMenuOff(false);
        return;
    }
    // Set before the buttons are filled, since their handlers act on targetWork and not on a work
    // of their own.
    targetWork = work;
    GameObject* group = MenuGroup(WorkButtons);
    if (!group) return;
    if (GameObject* pair = MenuGroup(BuildPair)) pair->SetActive(false);
    group->SetActive(true);
    // Each Show...Button call below adds one when its button applies, and LayOutButtons centres
    // the row by the sum. Without the reset the count of the last opening would push the row to
    // the left.
    shownButtons = 0;
    if (GameObject* first = MenuButton(0)) first->SetActive(ShowFirstButton(*work, *first));
    if (GameObject* second = MenuButton(1)) second->SetActive(ShowSecondButton(*work, *second));
    if (GameObject* third = MenuButton(2)) third->SetActive(ShowThirdButton(*work, *third));
    LayOutButtons(*group);
    // Shown before it is placed: it steps aside from the HUD's buttons by what it shows, so that
    // its buttons stand where they stay from the first frame and a tap then lands on them.
    GameObject& menu = *hud.set_subMenu.Get();
    menu.SetActive(true);
    // Activating the menu runs UIFollowTarget::OnEnable, which hides the menu's children.
    // SetTargetPos applies the position at once and shows them again when the place is on the
    // screen, so it has to come after SetActive.
    if (GameObject* place = work->_place.TryGet())
        if (auto* follow = menu.GetComponent<UIFollowTarget>()) follow->SetTargetPos(place->position());
    SoundManager::Instance().AudioPlay("show", 0);
}

// Returns whether the button applies; the caller passes that straight to SetActive. The count goes
// up just on the path that returns true, which keeps shownButtons equal to the buttons turned on.
bool StageWorkMenu::ShowFirstButton(Work& work, GameObject& button) {
    const std::string sprite = FirstSpriteOf(work);
    if (sprite.empty()) return false;
    SetIcon(button, FirstIcon, "icons", sprite);
    ++shownButtons;
    // A cat that cooks better for its skills wears the grade of its first skill.
    bool badge = false;
    if (work._unit && !work._unit->IsKitty() && work._unit->_skillFactor_normal > 1 && work._unit->_data &&
        !work._unit->_data->_skill.Empty()) {
        SetIcon(button, FirstBadge, "icons",
                "star_circle_" + std::to_string(work._unit->_data->_skill.begin()->second));
        badge = true;
    }
    // Set either way, because the badge may still be lit from the work shown before.
    if (auto* mark = PartOf<Sprite>(button, FirstBadge)) mark->SetEnabled(badge);
    if (GuidesFirstButton(work)) HudOf(*this).ShowGuideOn(&button, 0, false);
    return true;
}

// One button with two faces: the level for works that level up, the skin picture for works that
// can be dressed. A premium work counts as dressable from its second skin on, as a single skin
// leaves nothing to choose.
bool StageWorkMenu::ShowSecondButton(Work& work, GameObject& button) {
    const int type = work.Type();
    const bool levels = type == WorkType::Cook || type == WorkType::Material || type == WorkType::Rest;
    const bool skins = type == WorkType::EventSeason || type == WorkType::EventStandard ||
                       type == WorkType::KittyHouse ||
                       (type == WorkType::Premium && work._asset && work._asset->existWorkSkins.size() > 1);
    if (!levels && !skins) return false;
    auto* icon = PartOf<Sprite>(button, SecondIcon);
    auto* label = PartOf<Label>(button, SecondLabel);
    if (levels) {
        SetIcon(button, SecondIcon, "hud", "icon_lv1");
        if (label) {
            label->SetText(Localization::Change_ThousandSeparator(work._data ? work._data->_level : 0));
            FitLevelTag(*label);
        }
        // Both pictures go through the same sprite, so each branch sets its own size again.
        if (icon) icon->SetSize(LevelIconSize, LevelIconSize);
    } else {
        SetIcon(button, SecondIcon, "item", "skin1");
        if (label) label->SetText("");
        if (icon) icon->SetSize(SkinIconSize, SkinIconSize);
    }
    ShowPart(button, SecondLabel, levels);
    ++shownButtons;
    return true;
}

// Picks the extra action by type first and then by index, in the same order as
// WorkUniqueActionPlus; a new action needs a branch in both. The gauge and the price are hidden up
// front and the branches that use them turn them back on.
bool StageWorkMenu::ShowThirdButton(Work& work, GameObject& button) {
    ShowPart(button, ThirdGauge, false);
    ShowPart(button, ThirdPrice, false);
    const int index = work.Index();
    const int cats = HudOf(*this).StageUnitCount();
    const int value = work._data ? work._data->_currentValue : 0;
    std::string sprite;
    if (work.Type() == WorkType::KittyHouse) {
        sprite = value < 1 ? "icon_trip" : "icon_trip2";
        // A value of 1 or more also proves that _data exists, which ShowTripProgress relies on
        // without testing it.
        if (value >= 1) ShowTripProgress(work, button);
    } else if (index == 2) {
        if (cats < MusicCats) return false;
        sprite = "icon_radio";
    } else if (index == WorkIndex::Jar) {
        if (cats < ThemeCats) return false;
        sprite = PlayerState::Instance().mGameData.ltThemeList.empty() ? "icon_unknown" : "icon_brush";
    } else if (index == WorkIndex::Herb || index == WorkIndex::MagicLibrary) {
        sprite = index == WorkIndex::Herb ? "icon_blessSoup" : "icon_recipeUp";
        // For these two works the value is the boost's seconds left, set to BoostSeconds on
        // payment. Below 1 no boost runs and the button shows its price; otherwise it shows the
        // gauge.
        if (value < 1) {
            ShowPart(button, ThirdPrice, true);
            if (GameObject* holder = button.TryGetChild(ThirdPrice)) {
                ShowPart(*holder, PriceCaption, false);
                if (auto* price = PartOf<Label>(*holder, PriceAmount)) price->SetText(PlayPointPrice::Text());
            }
        } else if (GameObject* gauge = button.TryGetChild(ThirdGauge)) {
            // The former routine may still be writing another work's share into this same gauge,
            // so it is stopped before the next one starts.
            HudOf(*this).StopCoroutine(coWorkGaugeFlow);
            coWorkGaugeFlow = HudOf(*this).StartCoroutine(
                WorkGaugeFlowCoroutine(work.shared_from_this(), BoostSeconds, gauge),
                "UI_Stage.WorkGaugeFlow");
        }
    } else {
        return false;
    }
    SetIcon(button, ThirdIcon, "icons", sprite);
    ++shownButtons;
    return true;
}

// Spreads the active children evenly about the middle and lifts them by their distance from it.
// Inactive ones take no slot, as k advances past active ones alone.
void StageWorkMenu::LayOutButtons(GameObject& group) {
    const float n = float(shownButtons);
    int k = 0;
    for (const auto& button : group.Children()) {
        if (!button->activeSelf()) continue;
        // Three buttons stand at x -140, 0 and 140 with y 24, 0 and 24; two stand at -70 and 70,
        // both at y 12; a single one stands at 0, 0.
        const float x = (n - 1) * ButtonSpacing * -0.5f + float(k) * ButtonSpacing;
        const float y = std::fabs(float(k) - (n - 1) * 0.5f) * ArcRise;
        button->SetLocalPosition({x, y, 0});
        ++k;
    }
}

// A kitten back from its trip has its reward waiting; one still away shows how far it has to go.
void StageWorkMenu::ShowTripProgress(Work& work, GameObject& button) {
    // An unset target time marks the kitten as back. The gauge stays hidden then, and the price
    // part carries the reward caption.
    if (work._data->_lastTargetTime == DateTime{}) {
        ShowPart(button, ThirdPrice, true);
        if (GameObject* holder = button.TryGetChild(ThirdPrice)) {
            ShowPart(*holder, PriceCaption, true);
            ShowPart(*holder, PriceAmount, false);
            if (auto* caption = PartOf<Label>(*holder, PriceCaption))
                caption->SetText(Localization::Get("missionReward"));
        }
        return;
    }
    GameObject* gauge = button.TryGetChild(ThirdGauge);
    if (!gauge) return;
    // A ticket packed for the trip shortened it by its travel time.
    const Entity_TravelItem::Param* ticket =
        AssetManager::Instance().asset_TravelItem.list.Find(work._data->_currentValue / TicketDigit);
    // The integer division above strips the trip counter: a value of 3000001 looks up row 3. The
    // length can come out as 0 or less when there is no asset or the ticket takes it all, which
    // TripGaugeFlow guards against.
    const int length = (work._asset ? work._asset->completeTime : 0) - (ticket ? ticket->DecreaseTime() : 0);
    HudOf(*this).StopCoroutine(coWorkGaugeFlow);
    coWorkGaugeFlow = HudOf(*this).StartCoroutine(
        WorkGaugeFlowCoroutine(work.shared_from_this(), length, gauge), "UI_Stage.WorkGaugeFlow");
}

// Holds the work by shared_ptr so that it outlives the waits, and the gauge by Ref so that its
// loss can be noticed. This routine just displays: it reads the value anew each second and does
// not lower it.
Routine StageWorkMenu::WorkGaugeFlowCoroutine(std::shared_ptr<Work> work, int maxValue,
                                              Ref<GameObject> gauge) {
    if (!work->_data) co_return;
    if (work->Type() == WorkType::KittyHouse) {
        co_await TripGaugeFlow(work, maxValue, gauge);
        co_return;
    }
    if (work->_data->_currentValue < 1) co_return;
    gauge->SetActive(true);
    while (true) {
        // The gauge may have been destroyed during the wait, so it is tested again on each pass
        // before use.
        if (!gauge) co_return;
        if (work->_data->_currentValue < 1) {
            gauge->SetActive(false);
            co_return;
        }
        // With 300 of the 600 seconds left the bar stands at one half.
        if (auto* bar = gauge->GetComponentInChildren<ProgressBar>(true))
            bar->value = float(work->_data->_currentValue) / float(maxValue);
        co_await WaitSeconds{1};
    }
}

// Trips run against a point in time instead of a counter, so the seconds left are worked out from
// the clock on each pass. With 90 seconds left of a 360 second trip the bar stands at a quarter.
Routine StageWorkMenu::TripGaugeFlow(std::shared_ptr<Work> work, int maxValue, Ref<GameObject> gauge) {
    if (work->_data->_lastTargetTime == DateTime{}) co_return;
    gauge->SetActive(true);
    // The gauge shows a last empty second before it hides.
    double remaining = 1;
    while (remaining > 0) {
        if (!gauge) co_return;
        remaining = (work->_data->_lastTargetTime - UnbiasedTime::Instance().Now()).TotalSeconds();
        if (auto* bar = gauge->GetComponentInChildren<ProgressBar>(true))
            bar->value = maxValue > 0 ? float(remaining / maxValue) : 0;
        co_await WaitSeconds{1};
    }
    if (gauge) gauge->SetActive(false);
}

// Compares addresses, so a call for some other work changes nothing. Letting go of the pointer
// also ends this menu's share in keeping the work alive.
void StageWorkMenu::ForgetWork(const Work& work) {
    if (targetWork.get() != &work) return;
    targetWork.reset();
    workMenuOn = false;
}

void StageWorkMenu::ChangeWorkUnit(const std::shared_ptr<Work>& work) {
    if (work && work == targetWork) ShowWorkMenuOn(work);
}

// workMenuOn is raised before the screen opens, so that it is already set while the screen comes
// up.
void StageWorkMenu::OnButton_WorkUniqueAction() {
    workMenuOn = true;
    HudOf(*this).OpenWorkAction(targetWork);
}

void StageWorkMenu::OnButton_WorkLevelUp() {
    workMenuOn = true;
    HudOf(*this).OpenFacility(targetWork);
}

void StageWorkMenu::OnButton_WorkUniqueActionPlus() {
    WorkUniqueActionPlus(targetWork);
}

// Takes the work as a parameter, so it can run for a work other than the selected one. Works
// without an extra action fall through without effect.
void StageWorkMenu::WorkUniqueActionPlus(const std::shared_ptr<Work>& work) {
    if (!work) return;
    UI_Stage& hud = HudOf(*this);
    if (work->Type() == WorkType::KittyHouse) {
        hud.OpenKittyHouse(work);
    } else if (work->Index() == 2) {
        hud.OpenSelectBgm();
    } else if (work->Index() == WorkIndex::Jar) {
        hud.OpenTheme();
    } else if (work->Index() == WorkIndex::Herb) {
        // While a boost still runs its progress is shown and nothing is offered, so a running
        // boost is not sold again from here.
        if (Production::Instance().GetRemainCriticalTime() > 0)
            hud.OpenProgressPopUp(work, BoostSeconds);
        else
            OfferBoost(work, "msg_criticalSoupStart", CriticalAdsNumber);
    } else if (work->Index() == WorkIndex::MagicLibrary) {
        if (Production::Instance().GetRemainRecipeUpTime() > 0)
            hud.OpenProgressPopUp(work, BoostSeconds);
        else
            OfferBoost(work, "msg_recipeUpStart", RecipeUpAdsNumber);
    }
}

void StageWorkMenu::OfferBoost(const std::shared_ptr<Work>& work, const std::string& msgKey, int adsNum) {
    CommonPopupManager::Request ask;
    ask.type = ePopupType::YESNO_PRICE;
    ask.infoTxt = Localization::Get("msg_ads_criticalSoup");
    ask.txt1 = PlayPointPrice::Text();
    // The popup may stay open while the work is removed. A weak pointer does not keep it alive,
    // and the HUD is looked up again at the answer for the same reason.
    std::weak_ptr<Work> boosted = work;
    ask.yesCallback = [boosted, msgKey, adsNum] {
        std::shared_ptr<Work> target = boosted.lock();
        UI_Stage* hud = UI_Stage::Instance();
        if (!target || !hud) return;
        // Payment comes after the checks above, so nothing is charged when the work or the HUD has
        // gone. A payment that fails ends here without a boost.
        if (!PlayPointPrice::Pay()) return;
        hud->Reward_UniqueActionPlus(target, Localization::Get(msgKey), adsNum);
    };
    CommonPopupManager::Instance().StartPopup(std::move(ask));
}

// Starts the boost: the value is set first, because the save, the clock and the third button's
// choice between price and gauge all come after it and depend on the work's state.
void StageWorkMenu::Reward_UniqueActionPlus(const std::shared_ptr<Work>& work, const std::string& msg,
                                            int adsNum) {
    if (!work || !work->_data) return;
    // Sets the full time and does not add to what was left.
    work->_data->_currentValue = BoostSeconds;
    DataManager::Instance().SaveWorkData();
    WorldClock::Instance().AddConsumeWork(work);
    ShowWorkMenuOn(work);
    HudOf(*this).ShowMsg(msg, true, -1);
    FlowPort::Current().AdsWatchedEvent(adsNum);
}

// With a dataCount of 0 and a place on the stage, the camera moves to the work and its menu opens
// after FocusDelay; action is not called then. In the other cases action runs at once, if there is
// one. An unknown work does neither.
void StageWorkMenu::UIOn_FocusWork(int workIndex, int dataCount, std::function<void()> action) {
    std::shared_ptr<Work> work = HudOf(*this).StageWork(workIndex);
    if (!work) return;
    if (dataCount == 0 && work->_place) {
        HudOf(*this).CloseQuickMenu();
        if (Control* control = Control::Find()) control->SetTargetCamPos(work->_place->position());
        // Static because its address is handed to the delayed action, and a local would be gone
        // once this method returns.
        static const WaitSeconds focusDelay{FocusDelay};
        std::weak_ptr<Work> focused = work;
        TimedActions::Instance().DoDelayAction(
            "UIOn_FocusWork",
            [focused] {
                // The work or the HUD may disappear during the delay; then no menu opens.
                std::shared_ptr<Work> target = focused.lock();
                if (UI_Stage* hud = UI_Stage::Instance(); hud && target) hud->ShowWorkMenuOn(target);
            },
            &focusDelay);
        return;
    }
    if (action) action();
}

} // namespace mb
