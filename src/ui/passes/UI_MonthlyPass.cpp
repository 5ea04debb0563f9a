/*
 * Runs the month's ladder of daily steps: loads it, draws it, pays out its gifts and sells the
 * skip to the next day. OnStartUI picks the month's rows into ltMonthlyEventAsset and eventCount,
 * and SetItemData draws one ladder row from them and from the live record that Month() returns.
 * Claims go from the pressed button through GetReward to MonthlyEvents, which accepts or refuses
 * them, and then to PassGrant. TimeFlow ticks the countdown beside all this until OnCloseUI stops
 * it.
 */
#include "ui/passes/UI_MonthlyPass.h"

#include "collections/Missions.h"
#include "collections/MonthlyEvents.h"
#include "economy/Currencies.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "state/LocalSave.h"
#include "state/PlayerState.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_Stage.h"
#include "ui/passes/PassGrant.h"
#include "ui/passes/PassLadder.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_MonthlyPass> registration("UI_MonthlyPass",
                                                     {{"OnStartUI", &UI_MonthlyPass::OnStartUI},
                                                      {"OnCloseUI", &UI_MonthlyPass::OnCloseUI},
                                                      {"RefreshUI", &UI_MonthlyPass::RefreshUI},
                                                      {"UIOn_Guide", &UI_MonthlyPass::UIOn_Guide},
                                                      {"OnCloseButton", &UI_MonthlyPass::OnCloseButton}});

constexpr int TitleY = 610;
constexpr const char* SeenKey = "_CheckMonthlyPass";
constexpr float ListMomentum = 0.01f;
// A month key packs season and month into one number: season 3, month 7 is 307, and 307 % 100 and
// 307 / 100 give 7 and 3 back.
constexpr int MonthsPerSeason = 100;

EventData& Month() {
    return MonthlyEvents::Instance().GetMonthlyEvent();
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Climbs the given number of parents from the pressed object and reads the id kept there. The
// climb stops at a missing parent, so IdOf may be handed null.
int RowIdAbove(GameObject* pressed, int levels) {
    GameObject* at = pressed;
    for (int k = 0; k < levels && at; ++k)
        at = at->parent();
    return ButtonHelper::IdOf(at);
}

// A record with fewer than two entries counts as not cleared, which also keeps the read of entry 1
// in range.
bool AllClearToday() {
    const Missions::Record record = Missions::Instance().GetMissionData(defMissionIndex::AllClear);
    return record.size() > 1 && record[1] > 0;
}

} // namespace

void UI_Control::UIOn_MonthlyEvent() {
    Open(eGUISetID::MonthlyEvent);
}

// Without the model row or the list nothing is built; rows then stays empty and SetItemData hides
// whatever object it is given.
void UI_MonthlyPass::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    rows = BuildPassLadder(*this, *model, *list, slotCount);
}

void UI_MonthlyPass::OnStartUI() {
    // The month depends on the real date, so without server time the window closes itself before
    // any record is read or countdown started.
    if (!UnbiasedTime::Instance().thisIsServerTime) {
        UI_Control::Instance().CloseUI(eGUISetID::MonthlyEvent);
        return;
    }
    // Taken once per opening. RefreshUI does not read it again, so quests cleared while the window
    // stays open count from the next OnStartUI.
    dailyMissionAllClear = AllClearToday();
    const EventData& record = Month();
    int key = record._type;
    // An active record with type 0 carries no key of its own, so one is built from its row in the
    // time sheet: season 2, month 5 gives 205. If that row is missing too, the key stays 0 and
    // both month and season come out as 0.
    if (key == 0 && record._isActive)
        if (const auto* row = AssetManager::Instance().asset_monthlyTime.list.Find(record._index))
            key = row->season * MonthsPerSeason + row->month;
    const int month = key % MonthsPerSeason, season = key / MonthsPerSeason;
    // The sheet is filtered again only when the event index changes. eventCount and the list's
    // length must change together with it, since SetItemData uses eventCount as its bound.
    if (record._index != eventIndex) {
        eventIndex = record._index;
        ltMonthlyEventAsset = AssetManager::Instance().asset_monthlyPass.list.Where(
            [month, season](const Entity_MontlyPass::Param& row) {
                return row.month == month && row.season == season;
            });
        eventCount = int(ltMonthlyEventAsset.size());
        if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex(eventCount);
    }
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn(Localization::Get("title_dailyMissonPass"), GameExtensions::MonthText(month), TitleY,
                         true);
    // An active record is not enough: a month for which the sheet has no steps shows the note as
    // well.
    ShowRunning(record._isActive && eventCount > 0);
    ShowUI(false, false);
    // Stopping the earlier countdown first leaves one running when the window is started again
    // without a close.
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_MonthlyPass.TimeFlow");
}

// A town with no month's pass running (too few cats yet, or a month without steps) sees a word on
// when it comes in place of an empty ladder.
void UI_MonthlyPass::ShowRunning(bool running) {
    ScreenParts::Show(msg_noMonth, !running);
    for (const Ref<GameObject>& part : {pn_remain, pn_heads, pn_info})
        ScreenParts::Show(part, running);
}

void UI_MonthlyPass::ShowUI(bool, bool _continue) {
    passPurchase = true;
    ScreenParts::Show(pn_purchaseComplete, false);
    ScreenParts::Show(bt_passBuy, false);
    if (UIWrapContent* list = wrapContent.TryGet()) {
        // The start index is one less than the unlock value, so the step before the newest stays
        // in view: 5 starts at 4, and 0 is held at 0.
        list->StartScroll(_continue, std::max(0, Month()._unlockValue - 1), false);
        list->UpdateItemAll();
        list->WrapContent();
        if (!_continue) list->Momentom(ListMomentum);
    }
    // The user id in front of the key keeps the mark separate for each account on the same device.
    LocalSave::SetInt(PlayerState::Instance().GetUserID() + SeenKey, 1);
}

// Looks a step up by its index field, not by its position in the list. Null means no such step,
// for instance past the last one, and callers must check for it.
const Entity_MontlyPass::Param* UI_MonthlyPass::Tier(int index) const {
    for (const auto* row : ltMonthlyEventAsset)
        if (row->index == index) return row;
    return nullptr;
}

// Finds the prepared parts that belong to the given row object and draws the step at realIndex
// into them. Objects are reused for different steps while scrolling, so each branch has to set
// both what it shows and what it hides.
void UI_MonthlyPass::SetItemData(GameObject& go, int, int realIndex) {
    auto parts = std::find_if(rows.begin(), rows.end(),
                              [&go](const PassTierRow& r) { return r.root.TryGet() == &go; });
    if (parts == rows.end() || realIndex < 0 || realIndex >= eventCount) {
        go.SetActive(false);
        return;
    }
    go.SetActive(true);
    const Entity_MontlyPass::Param& row = *ltMonthlyEventAsset[size_t(realIndex)];
    const EventData& record = Month();
    const int tier = row.index, reached = record._unlockValue;
    // Steps count from 0 and days from 1, so tier 0 reads as day 1.
    if (Label* label = parts->threshold.TryGet()) label->SetText(Localization::Format("daysCount", tier + 1));
    // This id is how GetReward and UIOn_MiniPopUP later learn which step was pressed.
    if (auto* helper = go.GetComponent<ButtonHelper>()) helper->id = tier;
    parts->DrawLine(tier, reached);
    // The skip is offered on the step right after the last one reached: with 4 reached, on tier 5.
    // BuySkip works out the same step.
    parts->DrawSkip(tier == reached + 1, row.costType, row.costValue);
    // Kept in a member because GetReward compares against it when a button is pressed.
    freeGiftIndex = record._dailyFreeGift;
    // With 4 reached and the quests not cleared, tiers 0 to 3 are claimable and tier 4 is not,
    // unless the free gift index is 5 or more.
    const bool claimable = dailyMissionAllClear || tier < reached || tier < freeGiftIndex;
    const int types[PassTierRow::Cells] = {row.rewardType, row.rewardTypeP};
    const int values[PassTierRow::Cells] = {row.rewardValue, row.rewardValueP};
    // The three arrays follow the same cell order, so c picks the type, value and claimed list of
    // one column. A changed column order has to be changed in all three.
    const std::vector<int>* claimed[PassTierRow::Cells] = {&record._rewardComplete_normal,
                                                           &record._rewardComplete_pass};
    for (int c = 0; c < PassTierRow::Cells; ++c) {
        PassTierRow::Cell& cell = parts->cells[c];
        PassTierRow::DrawReward(cell, types[c], values[c]);
        // Locked is tested before claimed, and claimed before open, so the last two branches deal
        // only with reached steps whose gift is still there.
        if (tier > reached) {
            PassTierRow::DrawLocked(cell);
        } else if (Contains(*claimed[c], tier)) {
            PassTierRow::DrawClaimed(cell);
        } else if (c == PassTierRow::Free) {
            ScreenParts::Show(cell.button, true);
            if (Sprite* status = cell.status.TryGet()) status->gameObject().SetActive(false);
            if (Sprite* face = cell.face.TryGet()) face->SetSprite(claimable ? "button_blue" : "button_gray");
            if (Label* text = cell.text.TryGet()) {
                text->gameObject().SetActive(true);
                text->outlineColor = claimable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
            }
            if (Label* fee = cell.fee.TryGet()) fee->gameObject().SetActive(false);
        } else {
            PassTierRow::DrawFee(cell, claimable && PassFee::Covered(), "button_green", false);
        }
    }
}

// The button's own id names the column, and the id two parents up names the step. Nothing is paid
// or granted until the record is active, the step is reached and its row is found.
void UI_MonthlyPass::GetReward() {
    EventData& record = Month();
    if (!record._isActive) return;
    Button* pressed = Button::current();
    GameObject* button = pressed ? &pressed->gameObject() : nullptr;
    const int cell = ButtonHelper::IdOf(button), tier = RowIdAbove(button, 2);
    if (record._unlockValue < tier) return;
    const Entity_MontlyPass::Param* row = Tier(tier);
    if (!row) return;
    if (!dailyMissionAllClear && tier >= freeGiftIndex) {
        CanNotRewardPopup();
        return;
    }
    MonthlyEvents& rules = MonthlyEvents::Instance();
    if (cell == PassTierRow::Pass) {
        // The call with false asks whether the gift can be taken, and the call with true follows
        // the payment. Paying first could take the fee for a step that is then refused.
        if (!rules.GetMonthlyEventReward_Pass(tier, false)) return;
        if (!PassFee::Pay()) return;
        rules.GetMonthlyEventReward_Pass(tier, true);
        PassGrant::Grant(row->rewardTypeP, row->rewardValueP);
        PassFee::ClaimToast(row->rewardTypeP, row->rewardValueP);
    } else if (cell == PassTierRow::Free && rules.GetMonthlyEventReward_Normal(tier)) {
        // The free gift costs nothing, so a single call is enough to decide it, with no payment to
        // fit in between.
        PassGrant::Grant(row->rewardType, row->rewardValue);
        PassFee::ClaimToast(row->rewardType, row->rewardValue);
    }
    ShowUI(false, true);
}

void UI_MonthlyPass::CanNotRewardPopup() {
    CommonPopupManager::Instance().StartPopup(ePopupType::CONFIRM, Localization::Get("info_dailyMissonPass"),
                                              [] { UI_Control::Instance().UIOn_Quest(); });
}

void UI_MonthlyPass::Skip() {
    // The question may still be open when the screen is gone, so the answer holds a Ref and looks
    // the screen up again instead of keeping a bare pointer.
    Ref<UI_MonthlyPass> self = this;
    CommonPopupManager::Instance().StartPopup(ePopupType::YESNO, Localization::Get("mag_skipPass"), [self] {
        if (UI_MonthlyPass* live = self.TryGet()) live->BuySkip();
    });
}

void UI_MonthlyPass::BuySkip() {
    // The step is worked out when the player agrees, not when the question opens, so the price
    // fits the step that is next at that moment. After the last step there is no row and nothing
    // is charged.
    const Entity_MontlyPass::Param* target = Tier(Month()._unlockValue + 1);
    if (!target) return;
    // Prices are positive in the sheet and handed over as a negative change. If the payment fails,
    // the pass does not move on.
    if (!Currencies::Instance().ConsumeMoney(target->costType, -target->costValue, true)) {
        GameExtensions::GetShortGoodsPopup(target->costType, false, "");
        return;
    }
    MonthlyEvents::Instance().SkipMonthlyEvent();
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
}

void UI_MonthlyPass::UIOn_MiniPopUP() {
    Button* pressed = Button::current();
    GameObject* cell = pressed ? &pressed->gameObject() : nullptr;
    // Here the pressed object is the cell itself, so the step's id is one parent up, not two as
    // for the claim button.
    const Entity_MontlyPass::Param* row = Tier(RowIdAbove(cell, 1));
    if (!row) return;
    const int slot = ButtonHelper::IdOf(cell);
    const int type = slot == PassTierRow::Free   ? row->rewardType
                     : slot == PassTierRow::Pass ? row->rewardTypeP
                                                 : 0;
    const int value = slot == PassTierRow::Free   ? row->rewardValue
                      : slot == PassTierRow::Pass ? row->rewardValueP
                                                  : 0;
    RewardTitles& titles = RewardTitles::Instance();
    const RewardTitles::Icon icon = titles.GetRewardIcon(type, value, false);
    auto [title, info] = titles.GetRewardTitle(type, value, false);
    UI_Control::Instance().UIOn_MiniPopUP(icon.atlas, icon.sprite,
                                          GameExtensions::GetTitle(type, value, title), info, icon.amount,
                                          type, GameExtensions::CheckLimited(type, value));
}

void UI_MonthlyPass::UIOn_Guide() {
    UI_Control::Instance().UIOn_Guide_MonthlyPass();
}

void UI_MonthlyPass::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::MonthlyEvent);
}

void UI_MonthlyPass::OnCloseUI() {
    StopCoroutine(coTimeFlow);
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowTitleOff();
        // The dot goes off once there are as many free claims as steps, for example 28 claims for
        // 28 steps. Pass gifts left untaken do not keep it on.
        if (int(Month()._rewardComplete_normal.size()) >= eventCount) hud->EventIconDotMarkOff_Monthly();
    }
}

// The routine is static and holds a Ref, because the screen can be destroyed during a wait. It
// fetches the pointer again on each turn and ends when there is none.
Routine UI_MonthlyPass::TimeFlow(Ref<UI_MonthlyPass> screen) {
    UI_MonthlyPass* self = screen.TryGet();
    if (!self) co_return;
    if (Label* label = self->lb_remainTime.TryGet()) label->gameObject().SetActive(true);
    const DateTime now = UnbiasedTime::Instance().Now();
    const EventData& record = Month();
    // Without a running event the countdown aims at midnight on the first of next month: on 14
    // May, that is 1 June.
    DateTime target = DateTime::FromParts(now.Year(), now.Month(), 1).AddMonths(1);
    if (record._isActive)
        if (const auto* row = AssetManager::Instance().asset_monthlyTime.list.Find(record._index))
            target = row->EndDay().Date().AddDays(1);
    while ((self = screen.TryGet())) {
        // Part minutes are cut off, so 90 seconds show as 1, and a time already past shows as 0.
        const int minutes = std::max(0, int((target - UnbiasedTime::Instance().Now()).TotalMinutes()));
        if (Label* label = self->lb_remainTime.TryGet())
            label->SetText(
                Localization::Format("passRemain", TimeTexts::Instance().GetTimeStringMinute2(minutes)));
        co_await WaitSeconds{1};
    }
}

} // namespace mb
