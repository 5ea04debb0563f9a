#include "ui/events/UI_DiceBoard.h"

#include "cats/SampleBodies.h"
#include "collections/DiceBoards.h"
#include "collections/SeasonEvents.h"
#include "economy/RewardTitles.h"
#include "economy/Unit.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/Constants.h"
#include "ui/events/BoardPress.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenExtensions.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"

#include <cmath>

namespace mb {
namespace {

const RegisterComponent<UI_DiceBoard> registration("UI_DiceBoard", UI_EventBoard::Handlers<UI_DiceBoard>());

// The board's look by season; every other season plays on the new year's board.
constexpr struct {
    int season;
    const char* name;
} Boards[] = {{501, "blossom23"}, {504, "vacance23"}, {507, "autumn23"}};
constexpr const char* DefaultBoard = "newyear23";

std::string BoardName(int season) {
    for (const auto& entry : Boards)
        if (entry.season == season) return entry.name;
    return DefaultBoard;
}

// The die tumbles a face a step, and slows down once it has shown the thrown face after enough
// steps, until a step would take longer than DiceSettled.
constexpr float DiceTerm = 0.051f, DiceSlowing = 0.03f, DiceSettled = 0.41f;
constexpr int DiceSteps = 20;
// How the die rocks and hops as it tumbles.
constexpr float DiceTilt = 14, DiceHop = 12;
const WaitSeconds NumberShown{1}, EndPause{0.25f};
// Each square passed takes StepWait; the cat spends StepWalk of it on its way there.
constexpr float StepWait = 0.65f, StepWalk = 0.3f, LastStepWalk = 0.25f;
// The cat stands in front of its square's picture.
constexpr float CatDepth = -60;
constexpr int FacingViewer = 0;

enum SlotPart { SlotButton = 0, SlotIcon = 2, SlotAmount = 3 };
enum DicePart { DiceEffect = 3, DiceFace = 4 };
// The cat's number bubble, and the number in it; the spot its figure stands on.
constexpr int CatBubble = 0, BubbleNumber = 3, CatStand = 1;

GameObject* SlotCat(GameObject* slot) {
    return slot && slot->childCount() > 0 ? slot->GetChild(slot->childCount() - 1) : nullptr;
}

GameObject* StandOf(GameObject* cat) {
    return cat ? cat->TryGetChild(CatStand) : nullptr;
}

SampleBodies* Bodies() {
    return SampleBodies::Exists() && SampleBodies::Instance().IsReady() ? &SampleBodies::Instance() : nullptr;
}

} // namespace

// An index of -1 stands for the running season.
void UI_Control::UIOn_SeasonEvent_DiceMap(int eventIndex) {
    const int season = eventIndex < 0 ? SeasonEvents::Instance().GetSeasonEvent()._index : eventIndex;
    Open(eGUISetID::SeasonEvent_DiceMap, {}, false,
         ("UI/SeasonEvent/set_seasonEvent_" + BoardName(season)).c_str());
}

void UI_DiceBoard::OnStartUI() {
    isEnableToday = false;
    Initialize();
    roundRewardList = DiceRolls::RoundRewards(eventIndex);
    InitDiceBoard();
    // At every opening: a later dice season may pay more laps.
    SetRoundListLength(int(roundRewardList.size()));
    const int round = DiceBoards::Instance().GetDiceRound();
    ShowUI();
    SetDiceSlots();
    DressCat();
    SetDiceBoard();
    SetRoundUI(round, true);
    StartTimeFlow();
    ScreenParts::Show(set_purchase_daily, false);
}

void UI_DiceBoard::InitDiceBoard() {
    GameObject* board = diceBoard.TryGet();
    if (isCreateDone || !board || board->childCount() <= MaxDiceSlot) return;
    isCreateDone = true;
    dice = board->GetChild(board->childCount() - 1);
    diceRest = dice->localPosition();
    for (int k = 0; k < MaxDiceSlot; ++k) {
        GameObject* slot = board->GetChild(k);
        dice_slots.push_back(slot);
        GameObject* button = slot->TryGetChild(SlotButton);
        if (!button) continue;
        ButtonHelper* helper = button->GetComponent<ButtonHelper>();
        if (!helper) helper = button->AddComponent<ButtonHelper>();
        helper->id = k;
        ListRows::OnClick(button, *this, &UI_DiceBoard::ShowSlotReward);
    }
}

void UI_DiceBoard::ShowUI() {
    RefreshBoardParts();
}

const Entity_DiceBoard::Param* UI_DiceBoard::GetSlotAsset(int index) const {
    return DiceRolls::SlotRow(eventIndex, index);
}

void UI_DiceBoard::SetDiceSlots() {
    for (int k = 0; k < int(dice_slots.size()); ++k) {
        GameObject* slot = dice_slots[size_t(k)].TryGet();
        const Entity_DiceBoard::Param* row = GetSlotAsset(k);
        if (!slot || !row) continue;
        auto* icon = ScreenParts::PartOf<Sprite>(slot, SlotIcon);
        auto* amount = ScreenParts::PartOf<Label>(slot, SlotAmount);
        if (amount) amount->gameObject().SetActive(true);
        RewardTitles::Instance().SetRewardIcon(row->rewardType, row->rewardValue, icon, amount, "", false);
        ScreenExtensions::SetEventIcon(icon);
    }
}

// The figure on the board is dressed as the town's first grown cat.
void UI_DiceBoard::DressCat() {
    SampleBodies* bodies = Bodies();
    if (!bodies) return;
    for (const std::shared_ptr<Unit>& unit : bodies->GetUnits())
        if (unit && !unit->IsKitty()) {
            bodies->RefreshSampleCat(*unit, true, true);
            return;
        }
}

void UI_DiceBoard::SetDiceBoard() {
    DiceBoards& board = DiceBoards::Instance();
    curDiceNum = board.GetDiceRollNum();
    if (curDiceNum < 1) curDiceNum = DiceRolls::Throw();
    curDiceSlot = board.GetDiceSlotNum();
    ShowCat(curDiceSlot);
    SetDice(curDiceNum, false);
}

void UI_DiceBoard::SetRoundUI(int round, bool scrollRefresh) {
    if (scrollRefresh)
        if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(false, round, true);
    SetRoundLabel(round);
}

void UI_DiceBoard::SetRoundRewardData(GameObject& row, int, int realIndex) {
    const int count = int(roundRewardList.size());
    const Entity_DiceBoard::Param* reward =
        realIndex >= 0 && realIndex < count ? roundRewardList[size_t(realIndex)] : nullptr;
    FillRoundRow(row, realIndex, DiceBoards::Instance().GetDiceRound(), count,
                 reward ? reward->rewardType : 0, reward ? reward->rewardValue : 0);
}

void UI_DiceBoard::ShowCat(int slotIndex) {
    for (int k = 0; k < int(dice_slots.size()); ++k) {
        GameObject* cat = SlotCat(dice_slots[size_t(k)].TryGet());
        if (!cat) continue;
        if (k != slotIndex) {
            cat->SetActive(false);
            continue;
        }
        // The cat stands here before any other square's spot is hidden under it.
        cat->SetActive(true);
        if (GameObject* stand = StandOf(cat)) StandCat(*stand, Vec3(0, 0, CatDepth), FacingViewer);
        if (auto* clips = ScreenParts::PartOf<ClipPlayer>(cat, CatBubble)) clips->Play(Cat_Show_Name);
    }
}

// The town's cat among the board's widgets: the screens' own cat, at the spot given under parent.
void UI_DiceBoard::StandCat(GameObject& parent, Vec3 at, int facing) {
    if (SampleBodies* bodies = Bodies()) {
        bodies->SetSampleBodyParent(&parent);
        bodies->SetSampleCatTransform(at, DEFINE::SAMPLEBODY_ROT, true, facing, false);
    }
}

void UI_DiceBoard::SetDice(int num, bool diceEffect) {
    GameObject* die = dice.TryGet();
    if (!die) return;
    if (num >= 1 && num <= DiceRolls::Faces)
        if (auto* face = ScreenParts::PartOf<Sprite>(die, DiceFace)) face->SetSprite(Format(DiceFormat, num));
    if (GameObject* effect = die->TryGetChild(DiceEffect)) effect->SetActive(diceEffect);
}

// The die rocks from side to side and hops on every other face; step 0 puts it back at rest.
void UI_DiceBoard::TumbleDice(int step) {
    GameObject* die = dice.TryGet();
    if (!die) return;
    const bool up = step % 2 == 1;
    die->SetLocalRotation(math::Euler(0, 0, step == 0 ? 0 : up ? DiceTilt : -DiceTilt));
    die->SetLocalPosition(diceRest + Vec3(0, up ? DiceHop : 0, 0));
}

void UI_DiceBoard::PlayNumberCat(int slotIndex, int diceNum) {
    if (slotIndex < 0 || slotIndex >= int(dice_slots.size())) return;
    GameObject* cat = SlotCat(dice_slots[size_t(slotIndex)].TryGet());
    if (!cat) return;
    if (auto* number = ScreenParts::PartOf<Label>(cat->TryGetChild(CatBubble), BubbleNumber))
        number->SetText(std::to_string(diceNum));
    if (auto* clips = ScreenParts::PartOf<ClipPlayer>(cat, CatBubble)) clips->Play(Cat_Num_Name);
    if (SampleBodies* bodies = Bodies()) bodies->SetSampleBodyMotion("screen_bounce", 0, false);
}

// The day's paid throws used up, the button does nothing at all, whatever the points.
void UI_DiceBoard::OnClickRollDice_ads() {
    if (curEventData && Season()._dailyAdsGift >= SeasonEvents::Instance().MaxEventAdsCount()) return;
    UI_EventBoard::OnClickRollDice_ads();
}

Routine UI_DiceBoard::RollRoutine() {
    return RollDice(this);
}

Vec3 UI_DiceBoard::SlotSpot(int slot) const {
    GameObject* walk = catWalk.TryGet();
    GameObject* square = slot >= 0 && slot < int(dice_slots.size())
                             ? StandOf(SlotCat(dice_slots[size_t(slot)].TryGet()))
                             : nullptr;
    if (!walk || !square) return Vec3(0);
    Vec3 at = walk->InverseTransformPoint(square->position());
    at.z = CatDepth;
    return at;
}

// The cat runs from one square to the next, facing its way, and stands there.
Routine UI_DiceBoard::Walk(Ref<UI_DiceBoard> self, int from, int to, float length) {
    UI_DiceBoard* board = self.TryGet();
    GameObject* walk = board ? board->catWalk.TryGet() : nullptr;
    if (!walk || from < 0 || from >= int(board->dice_slots.size())) co_return;
    const Vec3 start = board->SlotSpot(from), end = board->SlotSpot(to);
    const int facing = int(std::lround(math::Rad2Deg * std::atan2(end.x - start.x, start.y - end.y)));
    // Onto the walking layer first: a square hidden under the cat would take its motions along.
    board->StandCat(*walk, start, facing);
    if (GameObject* left = SlotCat(board->dice_slots[size_t(from)].TryGet())) left->SetActive(false);
    if (SampleBodies* bodies = Bodies()) bodies->SetSampleBodyMotion("run", 0, false);
    for (float t = 0; t < length; t += Time::deltaTime()) {
        if (!(board = self.TryGet())) co_return;
        if (GameObject* layer = board->catWalk.TryGet())
            board->StandCat(*layer, math::Lerp(start, end, t / length), facing);
        co_await WaitFrame{};
    }
    if ((board = self.TryGet())) {
        board->ShowCat(to);
        if (SampleBodies* bodies = Bodies()) bodies->SetSampleBodyMotion("idle0", 0.1f, false);
    }
}

Routine UI_DiceBoard::RollDice(Ref<UI_DiceBoard> self) {
    UI_DiceBoard* board = self.TryGet();
    if (!board) co_return;
    // Only the dice season's board is played: anywhere else a throw would be paid for nothing.
    if (!DiceBoards::Instance().CheckDiceInfo()) {
        board->EndRoll();
        co_return;
    }
    board->rewardQueue.clear();
    board->moveIndexQueue.clear();
    const int face = DiceRolls::Throw();
    const DiceRoll roll =
        DiceRolls::Plan(board->eventIndex, board->curDiceSlot, face, DiceBoards::Instance().GetDiceRound());
    board->moveIndexQueue.assign(roll.walk.begin(), roll.walk.end());
    for (const Entity_DiceBoard::Param* row : roll.rewards)
        board->rewardQueue.push_back({row->rewardType, row->rewardValue, row->type == DiceRewardType::Board});

    // The die tumbles through its faces, then slows down until it settles on the thrown one.
    float term = DiceTerm;
    int shown = 1, steps = 0;
    bool slowing = false;
    board->SetDice(shown, false);
    co_await WaitSeconds{term};
    while ((board = self.TryGet())) {
        shown = shown % DiceRolls::Faces + 1;
        ++steps;
        if (slowing) term += DiceSlowing;
        if (term >= DiceSettled) break;
        board->SetDice(shown, false);
        board->TumbleDice(steps);
        SoundManager::Instance().AudioPlay("roulette", 0);
        if (!slowing && steps >= DiceSteps && shown == face) slowing = true;
        co_await WaitSeconds{term};
    }
    if (!board) co_return;
    board->TumbleDice(0);
    board->SetDice(face, false);
    board->PlayNumberCat(board->curDiceSlot, face);
    SoundManager::Instance().AudioPlay("rouletteEnd", 0);
    co_await NumberShown;

    // The cat walks over the squares it passes, one at a time, and onto the one it lands on.
    int at = roll.from;
    while ((board = self.TryGet()) && !board->moveIndexQueue.empty()) {
        const int next = board->moveIndexQueue.front();
        board->moveIndexQueue.pop_front();
        co_await Walk(self, at, next, StepWalk);
        at = next;
        co_await WaitSeconds{StepWait - StepWalk};
    }
    co_await Walk(self, at, roll.target, LastStepWalk);
    if (!(board = self.TryGet())) co_return;

    // Paid for, counted, granted and stored at once, as the cat arrives.
    if (!board->TakeRollPrice()) {
        board->SetDiceBoard();
        board->EndRoll();
        co_return;
    }
    board->CountRoll();
    board->rewardQueue = GrantPrizes(board->rewardQueue, LandingPrizes);
    DiceRolls::Move(roll);
    if (roll.lap) {
        const int round = DiceBoards::Instance().GetDiceRound();
        board->SetRoundUI(round, round - 1 < int(board->roundRewardList.size()) - 1);
    }
    board->SetDiceBoard();
    board->SetEventGoodsCount();
    co_await EndPause;
    if (!(board = self.TryGet())) co_return;
    if (!board->rewardQueue.empty()) co_await Notices(self, LandingPrizes);
    if ((board = self.TryGet())) board->EndRoll();
}

void UI_DiceBoard::ShowRoundReward() {
    if (IsActiveSeason()) BoardPress::ShowReward(BoardPress::PressedRow(roundRewardList));
}

void UI_DiceBoard::ShowSlotReward() {
    if (IsActiveSeason()) BoardPress::ShowReward(GetSlotAsset(BoardPress::PressedId()));
}

void UI_DiceBoard::OpenGuide() {
    UI_Control::Instance().UIOn_SeasonEventGuide_DiceMap(-1);
}

void UI_DiceBoard::OnCloseUI() {
    UI_EventBoard::OnCloseUI();
    if (SampleBodies* bodies = Bodies()) bodies->Park();
}

} // namespace mb
