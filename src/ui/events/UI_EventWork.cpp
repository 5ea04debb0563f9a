/*
 * Lists the levels of the season's work place and lets the player obtain it, place it and raise it
 * level by level. Opening the screen picks the season's rows, finds the work already standing on
 * the stage and starts two countdowns. Each row compares its level with the placed one to appear
 * locked, next or done. A press leads to one of three actions: upgrade, first acquisition or
 * placement. The first two redraw the list, while placement closes the screen and hands over to
 * the stage.
 */
#include "ui/events/UI_EventWork.h"

#include "economy/Costs.h"
#include "economy/ForestSize.h"
#include "economy/Production.h"
#include "economy/Purchases.h"
#include "economy/RewardTitles.h"
#include "economy/StagePort.h"
#include "economy/Work.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "stage/Spawn.h"
#include "ui/events/SeasonCountdown.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

const RegisterComponent<UI_EventWork>
    registration("UI_EventWork",
                 UI_EventCommon::Handlers<UI_EventWork>({{"GetReward", &UI_EventWork::GetReward},
                                                         {"UIOn_Guide", &UI_EventWork::UIOn_Guide}}));

// The level that is obtained and placed rather than paid for with the season's currency; levels
// above it are upgrades.
constexpr int ObtainLevel = 1;
const WaitSeconds Second{1};

// Accepts null, so a row that lacks one of its labels is still filled in the rest.
void SetText(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

void UI_Control::UIOn_SeasonEvent_EventWork(int) {
    Open(eGUISetID::SeasonEvent_EventWork);
}

void UI_EventWork::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    for (GameObject* row : ListRows::CopyModel(*model, *list, Rows))
        if (GameObject* action = row->Find("open/bt_action")) {
            // The holder is added only where the copied row has none, so that a button never ends
            // up with two ids.
            if (!action->GetComponent<ButtonHelper>()) action->AddComponent<ButtonHelper>();
            ListRows::OnClick(action, *this, &UI_EventWork::GetReward);
        }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_EventWork::SetEventWorkData);
}

void UI_EventWork::OnStartUI() {
    Initialize();
    const int season = Season()._index;
    // Keeps pointers to the sheet's rows, not copies. The list, its count and targetWork are all
    // set before the scroll starts, because SetEventWorkData reads them.
    eventWorkList = AssetManager::Instance().asset_EventWork.list.Where(
        [season](const Entity_EventWork::Param& row) { return row.season == season; });
    maxWorkCount = int(eventWorkList.size());
    ScreenParts::Show(msg_noEvent, maxWorkCount == 0);
    // The first row's workIndex speaks for the whole season, so all of its rows must name the same
    // work. The lookup happens only at opening; a work placed later is picked up the next time the
    // screen opens.
    targetWork =
        eventWorkList.empty() ? nullptr : StagePort::Current().GetWork(eventWorkList.front()->workIndex);
    if (Sprite* icon = eventIcon.TryGet())
        RewardTitles::Instance().SetRewardIcon(defRewardType::EVENTITEM, 0, icon, nullptr, "", false);
    // The length is set at every opening: a later season's work may have more levels.
    if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex(maxWorkCount);
    ShowUI();
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(false, 0, false);
    StopCoroutine(timeFlowCoroutine);
    timeFlowCoroutine = StartCoroutine(TimeFlow(this), "UI_EventWork.TimeFlow");
}

// Redraws only the currency held. The rows are refreshed separately through the list, which is why
// GetReward does both.
void UI_EventWork::ShowUI() {
    SetText(eventItemCount.TryGet(),
            NumberTexts::Instance().GetMoneyCost(defMoneyType::EVENT, Season()._unlockValue));
}

// Gives 0 while the work does not stand on the stage, which makes level 1 the next one to reach.
int UI_EventWork::PlacedLevel() const {
    return targetWork && targetWork->_data ? targetWork->_data->_level : 0;
}

void UI_EventWork::SetEventWorkData(GameObject& row, int, int n) {
    if (n < 0 || n >= maxWorkCount || !curEventData) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const Entity_EventWork::Param& r = *eventWorkList[size_t(n)];
    const int level = r.level, placed = PlacedLevel();
    GameObject* open = row.Find("open");
    GameObject* locked = row.Find("locked");
    // A level is open once the one before it is placed. With level 1 placed, level 2 is open (1 is
    // not below 1) and level 3 is locked (1 is below 2). With nothing placed, everything from
    // level 2 up is locked; level 1 never is.
    const bool isLocked = level >= 2 && (!targetWork || placed < level - 1);
    ScreenParts::Show(open, !isLocked);
    ScreenParts::Show(locked, isLocked);
    if (isLocked) {
        SetText(ScreenParts::PartOf<Label>(row, "locked/txt"), Localization::Get("info_build01"));
        return;
    }
    if (!open) return;
    if (auto* picture = ScreenParts::PartOf<Sprite>(*open, "picture")) picture->SetSprite(r.resName);
    SetText(ScreenParts::PartOf<Label>(*open, "name"), Localization::Format(r.resName, level));
    SetText(ScreenParts::PartOf<Label>(*open, "level"), Localization::Format("level", level));
    // Each level counts as a single step, so this reads 1 / 1 when reached and 0 / 1 otherwise.
    SetText(ScreenParts::PartOf<Label>(*open, "progress"), Format("{0} / {1}", placed >= level ? 1 : 0, 1));
    ScreenParts::Show(open->Find("next"), level == placed + 1);
    GameObject* action = open->Find("bt_action");
    ScreenParts::Show(action, placed < level);
    ScreenParts::Show(open->Find("done"), placed >= level);
    // A reached level has its button hidden, so the id, face and price below need no update.
    if (!action || placed >= level) return;
    if (auto* helper = action->GetComponent<ButtonHelper>()) helper->id = r.index;
    auto* face = action->GetComponent<Sprite>();
    auto* price = ScreenParts::PartOf<Label>(*action, "price");
    auto* text = ScreenParts::PartOf<Label>(*action, "txt");
    // The button holds two labels and shows one of them: a price for upgrades, or a word for the
    // first level.
    if (price) price->gameObject().SetActive(level > ObtainLevel);
    if (text) text->gameObject().SetActive(level <= ObtainLevel);
    if (level <= ObtainLevel) {
        // The first level has two stages, first get and then build, told apart by whether the work
        // is already owned.
        const bool owned = Purchases::Instance().IsPossessPremium(r.workIndex);
        if (text) {
            text->SetText(Localization::Get(owned ? "build" : "get"));
            text->outlineColor = owned ? ViewColors::ActiveFontEffect : ViewColors::shopFontEffect;
        }
        if (face) face->SetSprite(owned ? "button_blue" : "box_select");
        return;
    }
    // The colour is only a hint; GetReward makes the same comparison again before it upgrades.
    const bool affordable = Season()._unlockValue >= r.requireValue;
    if (face) face->SetSprite(affordable ? "button_blue" : "button_gray");
    if (price) {
        price->outlineColor = affordable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
        price->SetText(NumberTexts::Instance().GetStringNumber(r.requireValue, defMoneyType::EVENT));
    }
}

void UI_EventWork::GetReward() {
    if (!IsActiveSeason()) return;
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // The id is used as a position in eventWorkList, so anything outside 0 to maxWorkCount - 1 is
    // dropped before the access.
    if (id < 0 || id >= maxWorkCount) return;
    const Entity_EventWork::Param& r = *eventWorkList[size_t(id)];
    if (r.level > ObtainLevel) {
        // An upgrade needs both the currency and a work standing on the stage, since
        // UpgradeEventWork is given that work by reference.
        if (Season()._unlockValue < r.requireValue || !targetWork) return;
        Costs::Instance().UpgradeEventWork(*targetWork, r, true);
    } else if (Purchases::Instance().IsPossessPremium(r.workIndex)) {
        // Returns without the refresh below, as placing the work closes this screen.
        Build(r);
        return;
    } else {
        Purchases::Instance().AddPremiumBuild(r.workIndex, true);
    }
    // Reached after an acquisition or an upgrade: one can turn get into build, the other can
    // finish a row, unlock the next and change which prices are affordable.
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
    ShowUI();
}

// Placing the work: the stage takes the player to an empty cell, or offers more ground.
void UI_EventWork::Build(const Entity_EventWork::Param& row) {
    const Entity_Work::Param* work = Production::Instance().GetWorkAsset(row.workIndex);
    if (!work) return;
    UI_Control& ui = UI_Control::Instance();
    // Looked up first and closed second: an unknown work leaves the screen open. The build screen
    // is closed too if it is open, so that neither covers the field while a cell is chosen.
    ui.CloseUI(eGUISetID::SeasonEvent_EventWork);
    if (ui.IsOpenUI(eGUISetID::Build)) ui.CloseUI(eGUISetID::Build);
    // With no empty cell the HUD's build screen is opened instead of starting the placement.
    if (ForestSize::Instance().existEmptyField) {
        if (Spawn* stage = Spawn::Instance()) stage->ReadyAddWork(*work);
    } else if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->UIOn_Build();
    }
}

void UI_EventWork::UIOn_Guide() {
    GameExtensions::SetSeasonEventGuideView(true);
    UI_Control::Instance().UIOn_SeasonEventGuide_EventWork(-1);
}

// Takes a reference rather than the object, because the screen may be destroyed between two ticks;
// it is resolved again on each pass and the loop ends when that fails.
Routine UI_EventWork::TimeFlow(Ref<UI_EventWork> self) {
    UI_EventWork* screen = self.TryGet();
    if (!screen) co_return;
    for (const Ref<Label>& label : {screen->remainTimeLabel, screen->remainTimeLabelTotal})
        if (Label* shown = label.TryGet()) shown->gameObject().SetActive(true);
    const DateTime tonight = GameExtensions::GetTomorrowTime();
    // Without a season time asset both labels count down to the same moment.
    const DateTime end =
        screen->seasonTimeAsset ? SeasonCountdown::SeasonEnd(*screen->seasonTimeAsset) : tonight;
    while ((screen = self.TryGet())) {
        SetText(screen->remainTimeLabel.TryGet(), SeasonCountdown::MinutesLeft(tonight));
        SetText(screen->remainTimeLabelTotal.TryGet(), SeasonCountdown::MinutesLeft(end));
        co_await Second;
    }
}

} // namespace mb
