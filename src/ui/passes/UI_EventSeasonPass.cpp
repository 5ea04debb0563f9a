/*
 * Runs the season pass screen: a scrolling ladder of steps whose rewards are claimed cell by cell,
 * with a skip that buys the next step. OnStartUI needs server time, then loads the season's rows
 * through Initialize and starts the countdown. SetItemData fills the list's objects by matching
 * them against the rows built in Awake. Claims and skips go through the SeasonPass rules, and the
 * rows are then redrawn from its EventData. Which step and which reward were pressed is read back
 * from the ids that ButtonHelper holds on the cell and its row.
 */
#include "ui/passes/UI_EventSeasonPass.h"

#include "collections/SeasonMissions.h"
#include "collections/SeasonPass.h"
#include "economy/Currencies.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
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
#include <string>

namespace mb {
namespace {

const RegisterComponent<UI_EventSeasonPass>
    registration("UI_EventSeasonPass", {{"OnStartUI", &UI_EventSeasonPass::OnStartUI},
                                        {"OnCloseUI", &UI_EventSeasonPass::OnCloseUI},
                                        {"RefreshUI", &UI_EventSeasonPass::RefreshUI},
                                        {"UIOn_Guide", &UI_EventSeasonPass::UIOn_Guide},
                                        {"UIOn_Mission", &UI_EventSeasonPass::UIOn_Mission},
                                        {"OnCloseButton", &UI_EventSeasonPass::OnCloseButton}});

constexpr const char* TitleMain = "EVENT PASS";
constexpr int TitleY = 610;
// Appended to the user id in ShowUI, so two accounts on one device keep separate flags.
constexpr const char* SeenKey = "_CheckEventPass";
constexpr float ListMomentum = 0.01f;
constexpr float RestrictDelay = 0.5f;

// Hands out a reference and not a copy, so callers read the live progress.
EventData& Pass() {
    return SeasonPass::Instance().GetEventSeasonPass();
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The step shown as reached: none while the anchor says no step is.
int ShownReached(const EventData& pass) {
    // A _dailyFreeGift of -1 is the sign that nothing is reached; otherwise the reached step is
    // _dailyAdsGift. Returning -1 also makes step 0 equal to reached + 1, which puts the skip on
    // the first step.
    return pass._dailyFreeGift == -1 ? -1 : pass._dailyAdsGift;
}

// The step a tapped button belongs to: the id on its row, which sits two or three levels up.
int RowIdAbove(GameObject* pressed, int levels) {
    GameObject* at = pressed;
    // The climb stops at null when there are fewer parents than levels, so IdOf can be handed null
    // here.
    for (int k = 0; k < levels && at; ++k)
        at = at->parent();
    return ButtonHelper::IdOf(at);
}

} // namespace

void UI_Control::UIOn_EventPass_Season() {
    Open(eGUISetID::EventPass_Season);
}

// Without the model or the list no rows are built; SetItemData then finds no match for its objects
// and hides them.
void UI_EventSeasonPass::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    rows = BuildPassLadder(*this, *model, *list, slotCount);
}

void UI_EventSeasonPass::OnStartUI() {
    // Without server time the screen closes itself before Initialize, so no season is loaded and
    // no countdown starts.
    if (!UnbiasedTime::Instance().thisIsServerTime) {
        UI_Control::Instance().CloseUI(eGUISetID::EventPass_Season);
        return;
    }
    Initialize();
    // Drops a countdown left from an earlier opening, so two never write the same label. The new
    // one comes after Initialize because it reads seasonTimeAsset only once, at its start.
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_EventSeasonPass.TimeFlow");
    CheckMissionDot();
}

void UI_EventSeasonPass::Initialize() {
    const EventData& pass = Pass();
    // The sheets are searched again only when the season changes. If the pass index is still -1 on
    // the first opening, it equals the starting eventIndex, so the search is skipped, eventCount
    // stays 0 and the note is shown.
    if (pass._index != eventIndex) {
        eventIndex = pass._index;
        AssetManager& assets = AssetManager::Instance();
        seasonTimeAsset = assets.asset_seasonTime.list.Find(eventIndex);
        ltEventPassAsset = assets.asset_EventSeasonPass.list.Where(
            [this](const Entity_EventSeasonPass::Param& row) { return row.season == eventIndex; });
        eventCount = int(ltEventPassAsset.size());
        if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex(eventCount);
    }
    ScreenParts::Show(msg_noEvent, eventCount == 0);
    // Has to come before ShowUI, which draws the points, the start row and every step from this
    // progress.
    SeasonPass::Instance().RefreshEventSeasonPass();
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn(TitleMain, Localization::Get("title_eventPass"), TitleY, true);
    ShowUI(false, false);
}

// Lights the quest button's dot when at least one quest of this season answers yes; one hit is
// enough, so the scan stops there. It filters by eventIndex and therefore has to follow
// Initialize.
void UI_EventSeasonPass::CheckMissionDot() {
    bool any = false;
    SeasonMissions& missions = SeasonMissions::Instance();
    for (const auto* row : AssetManager::Instance().asset_EventPassMission.list.Rows()) {
        if (row->season != eventIndex) continue;
        if (missions.EventPassMissionLevelUp(row->index, false)) {
            any = true;
            break;
        }
    }
    UI_Stage* hud = UI_Stage::Instance();
    if (GameObject* button = bt_passMission.TryGet(); hud && button) hud->SetDotMark(*button, any, 0, 0);
}

// _continue separates a redraw after a claim or refresh from a fresh opening. Only a fresh opening
// works out a start row from the progress and gives the list its small push at the end. The
// unnamed first argument has no effect.
void UI_EventSeasonPass::ShowUI(bool, bool _continue) {
    passPurchase = true;
    // Pass rewards are paid for one at a time through PassFee when claimed, so the purchase panel
    // and the buy button both stay hidden.
    ScreenParts::Show(pn_purchaseComplete, false);
    ScreenParts::Show(bt_passBuy, false);
    UIWrapContent* list = wrapContent.TryGet();
    const EventData& pass = Pass();
    if (list) {
        if (_continue) {
            list->StartScroll(true, 0, false);
        } else {
            int start = pass._dailyFreeGift;
            ScrollView* view = scrollView.TryGet();
            const bool release = start >= FreeScrollFrom;
            if (view) view->restrictWithinPanel = !release;
            // Keeps the start between 0 and maxIndex - 3. With a maxIndex of 30, a step of 29
            // becomes 27, and the -1 of an untouched pass becomes 0. The outer max also covers a
            // ladder shorter than 3, where the upper limit is negative. Whether to release the
            // bounds was decided above from the unclamped step.
            start = std::max(0, std::min(start, list->maxIndex - Scroll_MaxDiff));
            list->StartScroll(false, start, false);
            if (release) {
                // A timer still waiting from an earlier call would put the bounds back too early
                // for this start, so it is replaced.
                StopCoroutine(coRestrict);
                coRestrict = StartCoroutine(RestrictLater(this), "scroll_restrict");
            }
        }
    }
    RefreshPointCount(&pass);
    if (list) {
        list->UpdateItemAll();
        list->WrapContent();
        if (!_continue) list->Momentom(ListMomentum);
    }
    LocalSave::SetInt(PlayerState::Instance().GetUserID() + SeenKey, 1);
}

// Holds a Ref and looks it up only after the wait, because the screen may be gone by then.
Routine UI_EventSeasonPass::RestrictLater(Ref<UI_EventSeasonPass> screen) {
    co_await WaitSeconds{RestrictDelay};
    if (UI_EventSeasonPass* self = screen.TryGet())
        if (ScrollView* view = self->scrollView.TryGet()) view->restrictWithinPanel = true;
}

// A null argument, as BuySkip passes after changing the progress, means the pass is fetched here.
void UI_EventSeasonPass::RefreshPointCount(const EventData* eventData) {
    const EventData& pass = eventData ? *eventData : Pass();
    if (Label* label = pointCount.TryGet()) label->SetText(std::to_string(pass._unlockValue));
}

// Searches by the row's own index and not by its place in the list, since button ids and reached
// steps carry that index. The result is null past the end of the ladder, and callers stop on it.
const Entity_EventSeasonPass::Param* UI_EventSeasonPass::Tier(int index) const {
    for (const auto* row : ltEventPassAsset)
        if (row->index == index) return row;
    return nullptr;
}

void UI_EventSeasonPass::SetItemData(GameObject& go, int, int realIndex) {
    auto parts = std::find_if(rows.begin(), rows.end(),
                              [&go](const PassTierRow& r) { return r.root.TryGet() == &go; });
    // An object that is not one of the built rows, or an index outside the ladder, is hidden. This
    // keeps the lookup below in range, and leaves spare slots blank when a season has fewer steps
    // than the list has rows.
    if (parts == rows.end() || realIndex < 0 || realIndex >= eventCount) {
        go.SetActive(false);
        return;
    }
    // Row objects are reused while scrolling, so one hidden earlier has to be switched on again.
    go.SetActive(true);
    const Entity_EventSeasonPass::Param& row = *ltEventPassAsset[size_t(realIndex)];
    const EventData& pass = Pass();
    const int tier = row.index, reached = ShownReached(pass);
    if (Label* label = parts->threshold.TryGet())
        label->SetText(NumberTexts::Instance().GetMoneyCost(defMoneyType::MISSION_POINT, row.unlockValue));
    // Writes the step on the row so that a later press can read it back through RowIdAbove.
    // Without this a reused row would still claim for the step it showed before.
    if (auto* helper = go.GetComponent<ButtonHelper>()) helper->id = tier;
    parts->DrawLine(tier, reached);
    // Only the step right after the reached one offers the skip, the same step BuySkip charges
    // for: with 4 reached it is 5, with -1 it is 0.
    parts->DrawSkip(tier == reached + 1, row.costType, row.costValue);
    // These arrays and the claimed lists below are indexed by cell, so the free reward has to stay
    // first and the pass reward second in all of them.
    const int types[PassTierRow::Cells] = {row.rewardType, row.rewardTypeP};
    const int values[PassTierRow::Cells] = {row.rewardValue, row.rewardValueP};
    const std::vector<int>* claimed[PassTierRow::Cells] = {&pass._rewardComplete_normal,
                                                           &pass._rewardComplete_pass};
    for (int c = 0; c < PassTierRow::Cells; ++c) {
        PassTierRow::Cell& cell = parts->cells[c];
        PassTierRow::DrawReward(cell, types[c], values[c]);
        // The order of the tests matters. With 3 reached, step 4 is locked whatever the claimed
        // lists say; step 3 shows as claimed if it is in that cell's list, and only otherwise
        // takes the look of an open claim.
        if (tier > reached) {
            PassTierRow::DrawLocked(cell);
        } else if (Contains(*claimed[c], tier)) {
            PassTierRow::DrawClaimed(cell);
        } else if (c == PassTierRow::Free) {
            // A reused cell may still wear its locked, claimed or fee look, so each part is set
            // here: status off, text on, fee off.
            ScreenParts::Show(cell.button, true);
            if (cell.status.TryGet()) cell.status->gameObject().SetActive(false);
            if (Sprite* face = cell.face.TryGet()) {
                face->SetSprite("button_pink");
                face->SetColor(ViewColors::EventPassNormal_BtnColor);
            }
            if (Label* text = cell.text.TryGet()) {
                text->gameObject().SetActive(true);
                text->outlineColor = ViewColors::EventPassNormal_LbColor;
            }
            if (Label* fee = cell.fee.TryGet()) fee->gameObject().SetActive(false);
        } else {
            PassTierRow::DrawFee(cell, PassFee::Covered(), "button_yellow", true);
        }
    }
}

int UI_EventSeasonPass::TierOfPressed() const {
    Button* pressed = Button::current();
    // The claim button sits in its cell, the cell in the row.
    return RowIdAbove(pressed ? &pressed->gameObject() : nullptr, 2);
}

// The button's own id tells the free cell from the pass cell, and the id on the row above it tells
// the step. A press that leads to no known step does nothing.
void UI_EventSeasonPass::GetReward() {
    EventData& pass = Pass();
    if (!pass._isActive) return;
    Button* pressed = Button::current();
    const int cell = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    const int tier = TierOfPressed();
    const Entity_EventSeasonPass::Param* row = Tier(tier);
    if (!row) return;
    // Checked against the step's own threshold before either kind of claim: 40 points against a
    // step of 50 stops here, and the popup leads on to the quests.
    if (pass._unlockValue < row->unlockValue) {
        CanNotRewardPopup();
        return;
    }
    SeasonPass& rules = SeasonPass::Instance();
    if (cell == PassTierRow::Pass) {
        // Asks with false first, then takes the fee, and only then calls again with true. A
        // refused claim therefore costs nothing, and a failed payment returns before any reward is
        // granted.
        if (!rules.GetEventSeasonPassReward_Pass(tier, false)) return;
        if (!PassFee::Pay()) return;
        rules.GetEventSeasonPassReward_Pass(tier, true);
        PassGrant::Grant(row->rewardTypeP, row->rewardValueP);
        PassFee::ClaimToast(row->rewardTypeP, row->rewardValueP);
    } else if (cell == PassTierRow::Free) {
        // No fee stands between the check and the claim here, so a single call does both and its
        // result decides the grant.
        if (rules.GetEventSeasonPassReward_Normal(tier)) {
            PassGrant::Grant(row->rewardType, row->rewardValue);
            PassFee::ClaimToast(row->rewardType, row->rewardValue);
            rules.RefreshEventSeasonPass();
        }
    }
    // A refused free claim also ends in this redraw, while a refused or unpaid pass claim has
    // already returned without one.
    ShowUI(false, true);
}

void UI_EventSeasonPass::CanNotRewardPopup() {
    Ref<UI_EventSeasonPass> self = this;
    CommonPopupManager::Instance().StartPopup(ePopupType::CONFIRM, Localization::Get("info_dailyMissonPass"),
                                              [self] {
                                                  if (UI_EventSeasonPass* live = self.TryGet())
                                                      live->UIOn_Mission();
                                              });
}

// Only asks; the money is spent in BuySkip after the answer. The callback holds a Ref because the
// screen may be gone by the time the player answers.
void UI_EventSeasonPass::Skip() {
    Ref<UI_EventSeasonPass> self = this;
    CommonPopupManager::Instance().StartPopup(ePopupType::YESNO, Localization::Get("mag_skipPass"), [self] {
        if (UI_EventSeasonPass* live = self.TryGet()) live->BuySkip();
    });
}

void UI_EventSeasonPass::BuySkip() {
    EventData& pass = Pass();
    SeasonPass& rules = SeasonPass::Instance();
    // With no step reached yet the skip buys the first step itself: its price, and all the
    // points it asks for.
    const bool noneReached = pass._dailyFreeGift == -1;
    // With _dailyAdsGift at 4 this is step 5. After the last step Tier finds nothing, and the
    // method returns before any money is taken.
    const Entity_EventSeasonPass::Param* target = Tier(noneReached ? 0 : pass._dailyAdsGift + 1);
    if (!target) return;
    // The price goes in as a negative amount. Progress moves only if the payment succeeds;
    // otherwise the player gets the popup for the currency that ran short.
    if (!Currencies::Instance().ConsumeMoney(target->costType, -target->costValue, true)) {
        GameExtensions::GetShortGoodsPopup(target->costType, false, "");
        return;
    }
    if (noneReached) {
        rules.AddEventPass_Point(target->unlockValue);
        rules.RefreshEventSeasonPass();
    } else {
        rules.SkipEventSeasonPass();
    }
    // Redraws the rows and the points without ShowUI, so no new scroll start is made.
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
    RefreshPointCount(nullptr);
}

void UI_EventSeasonPass::UIOn_MiniPopUP() {
    Button* pressed = Button::current();
    GameObject* cell = pressed ? &pressed->gameObject() : nullptr;
    // Here the pressed object is the cell itself, so the row is one parent up, where the claim
    // button needs two.
    const Entity_EventSeasonPass::Param* row = Tier(RowIdAbove(cell, 1));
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

void UI_EventSeasonPass::UIOn_Guide() {
    UI_Control::Instance().UIOn_Guide_EventPass();
}

void UI_EventSeasonPass::UIOn_Mission() {
    UI_Control::Instance().UIOn_EventPass_Mission();
}

void UI_EventSeasonPass::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::EventPass_Season);
}

void UI_EventSeasonPass::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowTitleOff();
        // Only the free claims are counted: with 30 steps this call is made at 30 free claims,
        // whatever is still open on the pass side.
        if (int(Pass()._rewardComplete_normal.size()) >= eventCount) hud->EventIconDotMarkOff_EventPass();
        hud->CheckEventPassDotMark();
    }
    // The countdown's loop lasts as long as the screen object does, so closing has to stop it.
    StopCoroutine(coTimeFlow);
}

Routine UI_EventSeasonPass::TimeFlow(Ref<UI_EventSeasonPass> screen) {
    UI_EventSeasonPass* self = screen.TryGet();
    if (!self) co_return;
    if (Label* label = self->lb_remainTime.TryGet()) label->gameObject().SetActive(true);
    // The midnight that ends the season's last day.
    const DateTime now = UnbiasedTime::Instance().Now();
    int days = 0;
    if (self->seasonTimeAsset)
        days = std::max(0, int((self->seasonTimeAsset->EndDay().Date() - now.Date()).TotalDays()));
    // For a season ending on the 10th and a present day of the 8th, days is 2; tomorrow is the
    // 9th, and two days more give the midnight that opens the 11th. The target stays fixed while
    // the loop runs.
    const DateTime target = GameExtensions::GetTomorrowTime().AddDays(days);
    while ((self = screen.TryGet())) {
        // The cast drops the part minute, so 90 seconds left shows as 1 minute, and the label's
        // value is held at 0 once the target has passed.
        const int minutes = int((target - UnbiasedTime::Instance().Now()).TotalMinutes());
        if (Label* label = self->lb_remainTime.TryGet())
            label->SetText(TimeTexts::Instance().GetTimeStringMinute2(std::max(0, minutes)));
        co_await WaitSeconds{1};
    }
}

} // namespace mb
