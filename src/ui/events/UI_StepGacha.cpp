/*
 * Runs the step prize box: it shows the current step's prizes and ticket counts, plays a draw, and
 * moves the box to its next step. StepPrizeBoxes holds the lasting state (step, round, tickets
 * drawn) and StepDraws makes the draw; the screen reads both again after each change. A press
 * passes its checks, StartRoll leads to RollRoutine, and RollGacha spins the light, takes the
 * price, grants the prize and marks the ticket. InitGachaBoard must have collected the slots
 * before the board can be drawn.
 */
#include "ui/events/UI_StepGacha.h"

#include "collections/SeasonEvents.h"
#include "collections/StepPrizeBoxes.h"
#include "economy/Currencies.h"
#include "economy/RewardTitles.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "ui/events/BoardPress.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenExtensions.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>
#include <string_view>

namespace mb {
namespace {

const RegisterComponent<UI_StepGacha>
    registration("UI_StepGacha", UI_EventBoard::Handlers<UI_StepGacha>({{"OnClickNextStage",
                                                                         &UI_StepGacha::OnClickNextStage}}));

// The box's look by season; every other season plays the school box.
constexpr struct {
    int season;
    const char* path;
} Boxes[] = {{503, "UI/SeasonEvent/set_seasonEvent_marine23"},
             {506, "UI/SeasonEvent/set_seasonEvent_augsummer23"}};
constexpr const char* DefaultBox = "UI/SeasonEvent/set_seasonEvent_semester23";

// Child positions inside a slot, so they must follow the order of children in the template.
// CountLabel is a position inside the SlotCount child, not in the slot.
enum SlotPart { SlotAmount = 1, SlotIcon = 2, SlotDrawnOut = 3, SlotCount = 4 };
constexpr int CountLabel = 1;
constexpr float IconPlain = 76, IconCounted = 73, IconRaise = 10;
const WaitSeconds EndPause{0.25f};

StepPrizeBoxes& Box() {
    return StepPrizeBoxes::Instance();
}

} // namespace

// An index of -1 stands for the running season.
void UI_Control::UIOn_SeasonEvent_StepGacha(int eventIndex) {
    const int season = eventIndex < 0 ? SeasonEvents::Instance().GetSeasonEvent()._index : eventIndex;
    const char* path = DefaultBox;
    for (const auto& entry : Boxes)
        if (entry.season == season) path = entry.path;
    Open(eGUISetID::SeasonEvent_StepGacha, {}, false, path);
}

// The order matters: the prize rows must be loaded before the list is given its length and
// scrolled, and the slots collected before SetGachaBoard fills them. MustNextStep comes after the
// drawing, so a box left with all its tickets drawn moves on as soon as the screen opens.
void UI_StepGacha::OnStartUI() {
    isEnableToday = false;
    Initialize();
    roundRewardList = StepDraws::ProceedRows(eventIndex);
    InitGachaBoard();
    // At every opening: a later season's box may have more steps.
    SetRoundListLength(int(roundRewardList.size()));
    SetRoundUI(Box().GetStepGachaRound(), true);
    ShowUI();
    SetGachaBoard();
    MustNextStep(true);
    StartTimeFlow();
    ScreenParts::Show(set_purchase_daily, false);
}

void UI_StepGacha::InitGachaBoard() {
    GameObject* board = gachaBoard.TryGet();
    // The slots are collected once, as a second run would add them to gachaSlots again. Without a
    // board the flag stays false, and the next opening tries again.
    if (isCreateDone || !board) return;
    isCreateDone = true;
    int number = 0;
    for (int k = 0; k < board->childCount(); ++k) {
        GameObject* child = board->GetChild(k);
        // A name that does not begin with the prefix marks the light that runs over the prizes. It
        // takes no number, so children slot, light, slot give the slots ids 1 and 2.
        if (std::string_view(child->GetName()).rfind(SlotPrefix, 0) != 0) {
            rouletteEffect = child;
            continue;
        }
        ButtonHelper* helper = child->GetComponent<ButtonHelper>();
        if (!helper) helper = child->AddComponent<ButtonHelper>();
        helper->id = ++number;
        ListRows::OnClick(child, *this, &UI_StepGacha::ShowSlotReward);
        gachaSlots.push_back(child);
    }
}

void UI_StepGacha::ShowUI() {
    RefreshBoardParts();
}

const Entity_StepGacha::Param* UI_StepGacha::GetSlotAsset(int index) const {
    return StepDraws::SlotRow(index);
}

void UI_StepGacha::SetGachaBoard() {
    SetGachaCurrent();
    SetGachaSlots();
    CheckGachaBoard();
}

// Slot numbers count from 1 and light positions from 0. A slot number of 0 therefore becomes -1,
// which hides the light.
void UI_StepGacha::SetGachaCurrent() {
    curSlotNum = Box().GetStepGachaSlotNum();
    SetRouletteEffectPos(curSlotNum - 1);
}

void UI_StepGacha::SetGachaSlots() {
    curLevel = Box().GetStepGacha_Step() + 1;
    for (int k = 0; k < int(gachaSlots.size()); ++k) {
        GameObject* slot = gachaSlots[size_t(k)].TryGet();
        const Entity_StepGacha::Param* row = GetSlotAsset(k + 1);
        if (!slot || !row) continue;
        auto* icon = ScreenParts::PartOf<Sprite>(slot, SlotIcon);
        auto* amount = ScreenParts::PartOf<Label>(slot, SlotAmount);
        if (amount) amount->gameObject().SetActive(true);
        RewardTitles::Instance().SetRewardIcon(row->rewardType, row->rewardValue, icon, amount, "", false);
        ScreenExtensions::SetEventIcon(icon);
        if (!icon) continue;
        // Read after SetRewardIcon, which fills the amount label. An icon without an amount is 76
        // wide and centred; one with an amount is raised by 10 to make room and shrinks to 73,
        // except a money type, which keeps 76.
        const bool counted = amount && !amount->text.empty();
        const float size = counted && !GameExtensions::IsMoneyType(row->rewardType) ? IconCounted : IconPlain;
        icon->SetSize(size, size);
        icon->gameObject().SetLocalPosition(counted ? Vec3(0, IconRaise, 0) : Vec3(0));
    }
}

void UI_StepGacha::CheckGachaBoard() {
    for (int k = 0; k < int(gachaSlots.size()); ++k) {
        GameObject* slot = gachaSlots[size_t(k)].TryGet();
        const Entity_StepGacha::Param* row = GetSlotAsset(k + 1);
        if (!slot || !row) continue;
        // Tickets are counted by the row's own index. With 2 of 5 drawn the label reads "2 / 5",
        // and the drawn-out mark appears at 5.
        const int drawn = Box().StepGachaRewardCount(row->index);
        if (auto* count = ScreenParts::PartOf<Label>(slot->TryGetChild(SlotCount), CountLabel))
            count->SetText(Format("{0} / {1}", drawn, row->enableCount));
        if (GameObject* out = slot->TryGetChild(SlotDrawnOut)) out->SetActive(drawn >= row->enableCount);
    }
}

// Without scrollRefresh the list is left where it is, while the next-step button and the round
// label are brought up to date in both cases.
void UI_StepGacha::SetRoundUI(int round, bool scrollRefresh) {
    if (scrollRefresh)
        if (UIWrapContent* list = wrapContent.TryGet())
            list->StartScroll(false, Box().GetStepGacha_Step(), true);
    ScreenParts::Show(nextBtnObject, Box().CanChangeNextStep());
    SetRoundLabel(round);
}

void UI_StepGacha::SetRoundRewardData(GameObject& row, int, int realIndex) {
    const int count = int(roundRewardList.size());
    const Entity_StepGacha::Param* reward =
        realIndex >= 0 && realIndex < count ? roundRewardList[size_t(realIndex)] : nullptr;
    const int step = Box().GetStepGacha_Step();
    FillRoundRow(row, realIndex, step, count, reward ? reward->rewardType : 0,
                 reward ? reward->rewardValue : 0);
    // The step being played shows its own prize done as soon as it is drawn out.
    const bool alreadyDone = realIndex < step && realIndex != count - 1;
    if (reward && !alreadyDone && realIndex == std::min(step, Box().MaxGachaStep() - 1) &&
        Box().StepGachaRewardCount(reward->index) >= reward->enableCount)
        ShowRoundRowDone(row, true);
}

void UI_StepGacha::SetRouletteEffectPos(int index) {
    GameObject* light = rouletteEffect.TryGet();
    if (!light) return;
    const bool on = index >= 0 && index < int(gachaSlots.size()) && gachaSlots[size_t(index)];
    // The light and the slots are children of the same board, so a slot's local position can be
    // used for the light as it is.
    if (on) light->SetLocalPosition(gachaSlots[size_t(index)]->localPosition());
    light->SetActive(on);
}

// Returns true whenever the step is drawn out, also with forceNext false. In that case just the
// notice is shown and the caller has to call NextStage itself, as RollGacha does once the notice
// has closed.
bool UI_StepGacha::MustNextStep(bool forceNext) {
    // Outside its season the box holds nothing, which is not a box drawn out.
    if (!Box().CheckStepGachaInfo() || !Box().MustChangeNextStep()) return false;
    CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, Localization::Get("msg_gatcha_reset"));
    if (forceNext) NextStage();
    return true;
}

// The reset comes first, because the board and the prize list are then redrawn from the new step's
// state.
void UI_StepGacha::NextStage() {
    Box().ResetGachaBoard();
    SetGachaBoard();
    SetRoundUI(0, true);
}

void UI_StepGacha::OnClickNextStage() {
    if (!IsActiveSeason() || isFreeClick || isAdsClick) return;
    // A drawn-out box has already moved on inside MustNextStep, so no question follows. Otherwise
    // the player may leave tickets behind, and that needs a yes.
    if (MustNextStep(true) || !Box().CanChangeNextStep()) return;
    // The screen may be gone by the time the player answers, so the callback holds a Ref and looks
    // it up again.
    Ref<UI_StepGacha> self = this;
    CommonPopupManager::Instance().StartPopup(ePopupType::YESNO, Localization::Get("msg_ask_stillProceed"),
                                              [self] {
                                                  if (UI_StepGacha* live = self.TryGet()) live->NextStage();
                                              });
}

// A press on a drawn-out step moves the box on instead of drawing.
void UI_StepGacha::OnClickRollDice_free() {
    if (!IsActiveSeason() || isAdsClick) return;
    // Tested before CanRollFree, so a drawn-out box moves on even when no free draw is left.
    if (MustNextStep(true)) return;
    if (CanRollFree()) StartRoll(true);
}

void UI_StepGacha::OnClickRollDice_ads() {
    if (!IsActiveSeason() || isFreeClick) return;
    // A paid press moves a drawn-out box on just when a paid draw could be made: an ad is ready,
    // the play points cover the price and the day's count is below its limit. Otherwise the press
    // goes on to CanRollPaid.
    const bool ready = readyAdsOn && Currencies::Instance().GetPlayPoint() >= RollPrice() &&
                       Season()._dailyAdsGift < SeasonEvents::Instance().MaxEventAdsCount();
    if (ready && MustNextStep(true)) return;
    if (CanRollPaid()) StartRoll(false);
}

Routine UI_StepGacha::RollRoutine() {
    return RollGacha(this);
}

// Static and given a Ref, because the screen can be destroyed while the routine waits. After each
// co_await the box is looked up again, and the routine ends if it is gone.
Routine UI_StepGacha::RollGacha(Ref<UI_StepGacha> self) {
    UI_StepGacha* box = self.TryGet();
    if (!box) co_return;
    box->rewardQueue.clear();
    const StepDraw draw = StepDraws::Draw();
    box->rewardList = draw.candidates;
    box->rollList = draw.tickets;
    // With no ticket to draw the roll ends before any price is taken.
    if (!draw.drawn) {
        box->EndRoll();
        co_return;
    }
    const Entity_StepGacha::Param& drawn = *draw.drawn;
    box->rewardQueue.push_back({drawn.rewardType, drawn.rewardValue, drawn.type == GachaRewardType::Normal});
    // Row indexes count from 1 and the light's cells from 0, hence the minus one here and for the
    // drawn row.
    std::vector<int> cells;
    for (const Entity_StepGacha::Param* row : draw.candidates)
        cells.push_back(row->index - 1);
    // With fewer than two candidates there is no other cell to run over, so the spin gets TIME_MAX
    // as its start instead of 0.
    const float start = draw.candidates.size() < 2 ? TIME_MAX : 0;
    co_await Spin(self, cells, drawn.index - 1, start);
    if (!(box = self.TryGet())) co_return;
    SoundManager::Instance().AudioPlay("rouletteEnd", 0);

    // Paid for, counted, granted and stored at once, as the light lands.
    if (!box->TakeRollPrice()) {
        box->EndRoll();
        co_return;
    }
    box->CountRoll();
    box->rewardQueue = GrantPrizes(box->rewardQueue, CurrencyPrizes::All);
    StepDraws::Mark(drawn);
    // Mark has to come first, since the round, the next-step button and the ticket counts are read
    // from the box. The list scrolls again just for a Proceed prize.
    box->SetRoundUI(Box().GetStepGachaRound(), drawn.type == GachaRewardType::Proceed);
    box->CheckGachaBoard();
    box->SetEventGoodsCount();
    co_await EndPause;
    if (!(box = self.TryGet())) co_return;
    if (!box->rewardQueue.empty()) co_await Notices(self, CurrencyPrizes::All);
    if (!(box = self.TryGet())) co_return;
    // Called with false so that the drawn-out board stays in view until the notice has closed;
    // true would refill it at once.
    if (box->MustNextStep(false)) {
        co_await WaitPopupClosed();
        if (!(box = self.TryGet())) co_return;
        box->NextStage();
    }
    box->EndRoll();
}

void UI_StepGacha::ShowRoundReward() {
    if (IsActiveSeason()) BoardPress::ShowReward(BoardPress::PressedRow(roundRewardList));
}

void UI_StepGacha::ShowSlotReward() {
    // The pressed id is the number InitGachaBoard gave the slot, counted from 1 as GetSlotAsset
    // expects.
    if (IsActiveSeason()) BoardPress::ShowReward(GetSlotAsset(BoardPress::PressedId()));
}

void UI_StepGacha::OpenGuide() {
    UI_Control::Instance().UIOn_SeasonEventGuide_StepGacha(-1);
}

} // namespace mb
