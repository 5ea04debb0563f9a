/*
 * Runs the bingo season screen, drawing its cells, line marks and round rewards from the dice
 * board table and the state kept in BingoBoards. Opening reads the season's rows, collects the
 * cell objects and then draws both board and list. A roll is a coroutine that draws a cell, spins
 * the highlight, takes the price, marks the cell, grants the prizes and redraws what changed. Cell
 * numbers start at 1 in the table and in BingoBoards, while the cell list and the highlight count
 * from 0, so the code shifts by one wherever the two meet.
 */
#include "ui/events/UI_BingoBoard.h"

#include "collections/BingoBoards.h"
#include "collections/SeasonEvents.h"
#include "economy/Purchases.h"
#include "economy/RewardTitles.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/RandomHelpers.h"
#include "foundation/TimedActions.h"
#include "foundation/defRewardType.h"
#include "ui/events/SeasonScreens.h"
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

const RegisterComponent<UI_BingoBoard> registration("UI_BingoBoard",
                                                    UI_EventBoard::Handlers<UI_BingoBoard>());

// In a season of this type every newly completed line pays its own entry of the round list.
constexpr int PerLineSeason = BingoBoards::BingoSeason;
// In this type the list advances by one entry per cleared board instead of per line.
constexpr int PerBoardSeason = BingoBoards::BingoSeasonUnpaid;
// Up to this list position the list is held within its panel as it scrolls.
constexpr int RestrictBelow = 15;
constexpr float ListMomentum = 0.005f;
// RestrictAgain is handed to a delayed action by address, so it must outlive the call that starts
// the delay; at namespace scope it does.
const WaitSeconds RestrictAgain{0.5f}, AfterLanding{0.25f};

// Positions of the children inside a cell object, so they depend on the child order in the board
// template.
enum CellPart { CellIcon = 1, CellAmount = 2, CellStamp = 3 };
constexpr float CellIconSize = 98, CellIconWithAmount = 94, CellIconRaise = 10;

// A season without a case of its own gets the default template, so an unlisted season still opens
// with a board.
const char* BoardTemplate(int season) {
    switch (season) {
    case 502:
        return "UI/SeasonEvent/set_seasonEvent_secretgarden23";
    case 505:
        return "UI/SeasonEvent/set_seasonEvent_mountain23";
    case 995:
        return "UI/SeasonEvent/set_seasonEvent_halloween23";
    default:
        return "UI/SeasonEvent/set_seasonEvent_valentine23";
    }
}

int SeasonOf(int eventIndex) {
    return eventIndex < 0 ? SeasonEvents::Instance().GetSeasonEvent()._index : eventIndex;
}

// substr cuts the count at the end of the name, so a name shorter than the prefix simply compares
// unequal.
bool Starts(std::string_view name, std::string_view prefix) {
    return name.substr(0, prefix.size()) == prefix;
}

} // namespace

// An index of -1 stands for the running season.
void UI_Control::UIOn_SeasonEvent_Bingo(int eventIndex) {
    Open(eGUISetID::SeasonEvent_Bingo, {}, false, BoardTemplate(SeasonOf(eventIndex)));
}

void UI_BingoBoard::Awake() {
    UI_EventBoard::Awake();
    if (UIWrapContent* list = wrapContent.TryGet())
        if (GameObject* parent = list->gameObject().parent()) scrollView = parent->GetComponent<ScrollView>();
}

// Collects the Complete rows in table order and puts the first Repeat row last. RoundReward clamps
// to the last entry, so that row goes on paying once the others are used up: with 12 Complete
// rows, position 12 and everything beyond it give the Repeat reward. The list is cleared first
// because the screen can be opened more than once.
void UI_BingoBoard::Initialize() {
    UI_EventBoard::Initialize();
    roundRewardList.clear();
    const Entity_DiceBoard::Param* repeat = nullptr;
    for (const Entity_DiceBoard::Param* row : AssetManager::Instance().asset_DiceBoard.list) {
        if (row->season != eventIndex) continue;
        if (row->type == DiceRewardType::Complete) roundRewardList.push_back(row);
        if (row->type == DiceRewardType::Repeat && !repeat) repeat = row;
    }
    if (repeat) roundRewardList.push_back(repeat);
}

// The order matters: Initialize fills the reward list whose length is set next, and InitBingoBoard
// collects the cells that SetBingoSlots and SetBingoBoard walk through.
void UI_BingoBoard::OnStartUI() {
    isEnableToday = false;
    Initialize();
    InitBingoBoard();
    SetRoundListLength(int(roundRewardList.size()));
    BingoBoards::Instance().CaculateBingoLine();
    SetRoundUI(BingoBoards::Instance().GetBingoRound(), true);
    ShowUI();
    SetBingoSlots();
    SetBingoBoard();
    // A roll stops before its reset if the screen disappears during one of its waits, so a
    // finished board can still be standing here and is cleared on opening.
    if (BingoBoards::Instance().CanResetBingo()) {
        SeasonScreens::RewardToast("msg_bingo_reset", "");
        ResetBingo();
    }
    StartTimeFlow();
}

// Sorts the children of the board into cells and line marks by name prefix. It runs once per
// screen object; a second pass would append every cell again and break the numbering.
void UI_BingoBoard::InitBingoBoard() {
    if (isCreateDone) return;
    isCreateDone = true;
    GameObject* board = bingoBoard.TryGet();
    if (!board) return;
    for (const auto& child : board->Children()) {
        const std::string_view name = child->GetName();
        if (Starts(name, "item_bingo")) {
            auto* helper = child->GetComponent<ButtonHelper>();
            if (!helper) helper = child->AddComponent<ButtonHelper>();
            // The list size before the push gives ids 1 to 16 in child order, the same numbers
            // GetSlotAsset looks up, so the order of the children decides which prize a cell
            // shows.
            helper->id = int(bingoSlots.size()) + 1;
            ListRows::OnClick(child.get(), *this, &UI_BingoBoard::ShowSlotReward);
            bingoSlots.push_back(child.get());
        } else if (Starts(name, "bingo_ row")) {
            // The space inside the prefix is part of the match, here and for the columns.
            bingolines_H.push_back(child.get());
        } else if (Starts(name, "bingo_ column")) {
            bingolines_V.push_back(child.get());
        } else if (Starts(name, "bingo_diagonal")) {
            bingolines_C.push_back(child.get());
        }
    }
}

void UI_BingoBoard::ShowUI() {
    ScreenParts::Show(hide, false);
    RefreshBoardParts();
}

int UI_BingoBoard::ShowIndex() const {
    BingoBoards& bingo = BingoBoards::Instance();
    switch (Season()._type) {
    case PerBoardSeason:
        return bingo.GetBingoResetCount();
    case PerLineSeason:
        // With 3 lines on the present board and 2 boards cleared this gives 3 + 10 * 2 = 23.
        return bingo.CaculateBingoLine() + LinesPerBoard * bingo.GetBingoResetCount();
    default:
        return 0;
    }
}

// Without scrollRefresh only the label changes, which spares the list a jump when a roll completed
// no line.
void UI_BingoBoard::SetRoundUI(int round, bool scrollRefresh) {
    SetRoundLabel(round);
    UIWrapContent* list = wrapContent.TryGet();
    if (!scrollRefresh || !list) return;
    int start = ShowIndex();
    const bool restrict = start < RestrictBelow;
    if (ScrollView* scroll = scrollView.TryGet()) scroll->restrictWithinPanel = restrict;
    const int last = int(roundRewardList.size()) - 1;
    // Stops the start Scroll_MaxDiff entries before the last: with 20 rewards, position 18 becomes
    // 16. A list shorter than that would give a negative start, hence the floor of 0.
    start = std::max(0, std::min(start, last - Scroll_MaxDiff));
    list->StartScroll(false, start, restrict);
    if (!restrict) {
        // The delayed action may run after the screen is gone, so it holds a reference that it
        // checks instead of a plain pointer.
        Ref<ScrollView> scroll = scrollView;
        TimedActions::Instance().DoDelayAction(
            "scroll_restrict",
            [scroll] {
                if (ScrollView* live = scroll.TryGet()) live->restrictWithinPanel = true;
            },
            &RestrictAgain);
    }
    list->UpdateItemAll();
    list->WrapContent();
    list->Momentom(ListMomentum);
}

// A position outside the list is still passed on, with type and value 0, so FillRoundRow handles
// that row too.
void UI_BingoBoard::SetRoundRewardData(GameObject& row, int, int realIndex) {
    const int count = int(roundRewardList.size());
    const Entity_DiceBoard::Param* r =
        realIndex >= 0 && realIndex < count ? roundRewardList[size_t(realIndex)] : nullptr;
    FillRoundRow(row, realIndex, ShowIndex(), count, r ? r->rewardType : 0, r ? r->rewardValue : 0);
}

// The table mixes seasons and row types, so the index alone does not identify a cell; null means
// this season has no such cell.
const Entity_DiceBoard::Param* UI_BingoBoard::GetSlotAsset(int index) const {
    for (const Entity_DiceBoard::Param* row : AssetManager::Instance().asset_DiceBoard.list)
        if (row->index == index && row->season == eventIndex && row->type == DiceRewardType::Board)
            return row;
    return nullptr;
}

// Cell k shows table row k + 1. A cell without an object or a row is left as it is.
void UI_BingoBoard::SetBingoSlots() {
    for (size_t k = 0; k < bingoSlots.size(); ++k) {
        GameObject* cell = bingoSlots[k].TryGet();
        const Entity_DiceBoard::Param* row = GetSlotAsset(int(k) + 1);
        if (!cell || !row) continue;
        auto* icon = ScreenParts::PartOf<Sprite>(cell, CellIcon);
        auto* amount = ScreenParts::PartOf<Label>(cell, CellAmount);
        if (amount) amount->gameObject().SetActive(true);
        RewardTitles::Instance().SetRewardIcon(row->rewardType, row->rewardValue, icon, amount, "", false);
        ScreenExtensions::SetEventIcon(icon);
        if (!icon) continue;
        // The amount text is read after SetRewardIcon has had the label. An icon without an amount
        // is centred at size 98; with one it is raised by 10, and shrunk to 94 unless the reward
        // is money.
        const bool withAmount = amount && !amount->text.empty();
        const float size =
            withAmount && !GameExtensions::IsMoneyType(row->rewardType) ? CellIconWithAmount : CellIconSize;
        icon->SetSize(size, size);
        icon->gameObject().SetLocalPosition(withAmount ? Vec3{0, CellIconRaise, 0} : Vec3{0});
    }
}

void UI_BingoBoard::SetBingoBoard() {
    SetBingoCurrent();
    CheckBingoBoard();
    CheckBingoLines();
}

// The roll number counts from 1, so a value of 0 becomes index -1 and hides the highlight.
void UI_BingoBoard::SetBingoCurrent() {
    curBingoNum = BingoBoards::Instance().GetBingoRollNum();
    SetRouletteEffectPos(curBingoNum - 1);
}

void UI_BingoBoard::CheckBingoBoard() {
    for (size_t k = 0; k < bingoSlots.size(); ++k)
        if (GameObject* stamp = bingoSlots[k] ? bingoSlots[k]->TryGetChild(CellStamp) : nullptr)
            stamp->SetActive(BingoBoards::Instance().CheckBingoCell(int(k) + 1, true));
}

// Marks are switched only when their state differs, so a line that is already showing is not
// activated again.
void UI_BingoBoard::CheckBingoLines() {
    BingoBoards& bingo = BingoBoards::Instance();
    auto show = [](const Ref<GameObject>& mark, bool on) {
        if (GameObject* line = mark.TryGet(); line && line->activeSelf() != on) line->SetActive(on);
    };
    for (size_t i = 0; i < bingolines_H.size(); ++i)
        show(bingolines_H[i], bingo.GetBingoLine_H(int(i) + 1));
    for (size_t i = 0; i < bingolines_V.size(); ++i)
        show(bingolines_V[i], bingo.GetBingoLine_V(int(i) + 1));
    // Diagonals are numbered from 0 in BingoBoards, unlike rows and columns, which are numbered
    // from 1.
    for (size_t i = 0; i < bingolines_C.size(); ++i)
        show(bingolines_C[i], bingo.GetBingoLine_C(int(i)));
}

void UI_BingoBoard::SetRouletteEffectPos(int index) {
    GameObject* effect = rouletteEffect.TryGet();
    if (!effect) return;
    GameObject* cell =
        index >= 0 && index < int(bingoSlots.size()) ? bingoSlots[size_t(index)].TryGet() : nullptr;
    effect->SetActive(cell != nullptr);
    if (cell) effect->SetPosition(cell->position());
}

// BingoBoards is reset before anything is drawn, because the marks and ShowIndex both read from
// it.
void UI_BingoBoard::ResetBingo() {
    BingoBoards& bingo = BingoBoards::Instance();
    bingo.ResetBingoBoard();
    bingo.CaculateBingoLine();
    SetBingoBoard();
    SetRoundUI(0, true);
}

// The round is the number of rolls already made, so rounds 0 to 19 may draw any cell and round 20
// is the first limited to unmarked ones. The result is empty when no cell qualifies.
std::vector<const Entity_DiceBoard::Param*> UI_BingoBoard::Candidates(int round) const {
    std::vector<const Entity_DiceBoard::Param*> cells;
    for (const Entity_DiceBoard::Param* row : AssetManager::Instance().asset_DiceBoard.list)
        if (row->season == eventIndex && row->type == DiceRewardType::Board &&
            (round < FreeDrawRounds || !BingoBoards::Instance().CheckBingoCell(row->index, true)))
            cells.push_back(row);
    return cells;
}

const Entity_DiceBoard::Param* UI_BingoBoard::RoundReward(int position) const {
    if (roundRewardList.empty()) return nullptr;
    return roundRewardList[size_t(std::clamp(position, 0, int(roundRewardList.size()) - 1))];
}

// Both counts belong to the present board. Going from 2 to 4 lines after one reset pays positions
// 12 and 13 in a per-line season; a per-board season pays one entry, and only when the count
// reaches ten.
std::vector<const Entity_DiceBoard::Param*> UI_BingoBoard::LineRewards(int before, int after) const {
    std::vector<const Entity_DiceBoard::Param*> rewards;
    if (after <= before) return rewards;
    const int resets = BingoBoards::Instance().GetBingoResetCount();
    if (Season()._type == PerBoardSeason && after == LinesPerBoard) rewards.push_back(RoundReward(resets));
    if (Season()._type == PerLineSeason)
        for (int k = before; k < after; ++k)
            rewards.push_back(RoundReward(k + LinesPerBoard * resets));
    // RoundReward returns null when the season has no round rewards; dropping those entries lets
    // callers use each pointer unchecked.
    std::erase(rewards, nullptr);
    return rewards;
}

Routine UI_BingoBoard::RollRoutine() {
    return RollBingo(this);
}

// Static and given a reference, because the screen can be destroyed while the coroutine waits.
// After each co_await the board is resolved again, and the routine ends if it is gone.
Routine UI_BingoBoard::RollBingo(Ref<UI_BingoBoard> self) {
    UI_BingoBoard* board = self.TryGet();
    if (!board) co_return;
    BingoBoards& bingo = BingoBoards::Instance();
    board->rewardQueue.clear();
    const int curRound = bingo.GetBingoRound();
    // Taken before the new cell is marked; the difference from the later count tells which lines
    // this roll completed.
    const int curLine = bingo.CaculateBingoLine();
    board->rewardList = board->Candidates(curRound);
    if (board->rewardList.empty()) {
        board->EndRoll();
        co_return;
    }
    const Entity_DiceBoard::Param* drawn =
        board->rewardList[size_t(RandomHelpers::GetRandom(int(board->rewardList.size())))];
    std::vector<int> cells;
    for (int k = 0; k < Cells; ++k)
        cells.push_back(k);
    co_await Spin(Ref<UI_EventBoard>(board), cells, drawn->index - 1, 0);

    if (!(board = self.TryGet())) co_return;
    SoundManager::Instance().AudioPlay("rouletteEnd", 0);
    // The price is taken after the spin, so a roll cut short by the screen closing costs nothing
    // and marks nothing. If it can't be paid, the roll ends without a prize.
    if (!board->TakeRollPrice()) {
        board->EndRoll();
        co_return;
    }
    // The last field separates the prize of the cell, true, from line prizes, false.
    board->rewardQueue.push_back({drawn->rewardType, drawn->rewardValue, true});
    bingo.AddBingoCell(drawn->index);
    const int lines = bingo.CaculateBingoLine();
    for (const Entity_DiceBoard::Param* reward : board->LineRewards(curLine, lines))
        board->rewardQueue.push_back({reward->rewardType, reward->rewardValue, false});
    if (lines > curLine && board->Season()._type == PerLineSeason) bingo.SetBingoLine(lines);
    board->CountRoll();
    // Marking and granting are finished before the next wait, so they do not depend on the screen
    // staying open.
    board->rewardQueue = GrantPrizes(board->rewardQueue, CurrencyPrizes::CellsOnly);
    bingo.SetBingoRound(curRound + 1, false);
    board->SetRoundUI(curRound + 1, lines > curLine);
    board->CheckBingoBoard();
    if (lines > curLine) board->CheckBingoLines();
    board->SetEventGoodsCount();

    co_await AfterLanding;
    if (!(board = self.TryGet())) co_return;
    if (!board->rewardQueue.empty()) co_await Notices(Ref<UI_EventBoard>(board), CurrencyPrizes::CellsOnly);
    if (!(board = self.TryGet())) co_return;
    // Checked after the notices, so the completed board stays visible until they are done.
    if (bingo.CanResetBingo()) {
        SeasonScreens::RewardToast("msg_bingo_reset", "");
        co_await WaitPopupClosed();
        if (!(board = self.TryGet())) co_return;
        board->ResetBingo();
    }
    board->EndRoll();
}

// Here the button id is a position in the reward list, counted from 0.
void UI_BingoBoard::ShowRoundReward() {
    if (!IsActiveSeason()) return;
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (id >= 0 && id < int(roundRewardList.size()))
        SeasonScreens::ShowRewardInfo(roundRewardList[size_t(id)]->rewardType,
                                      roundRewardList[size_t(id)]->rewardValue);
}

// Here the id is a cell number, counted from 1.
void UI_BingoBoard::ShowSlotReward() {
    if (!IsActiveSeason()) return;
    Button* pressed = Button::current();
    if (const Entity_DiceBoard::Param* row =
            GetSlotAsset(ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr)))
        SeasonScreens::ShowRewardInfo(row->rewardType, row->rewardValue);
}

void UI_BingoBoard::PurchaseDaily() {
    constexpr int FirstRow = 113;
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // Ids 1 and 2 select rows 114 and 115; any other id falls back to 113.
    const int index = id == 1 || id == 2 ? FirstRow + id : FirstRow;
    const Entity_Shop::Param* row = AssetManager::Instance().asset_shop.list.Find(index);
    if (!row) return;
    const auto record = Purchases::Instance().IsAlreadyPurchase(row->index);
    // A row can be bought if it has no record yet, or if its limit is above one and not yet
    // reached. With a limit of 3, a count of 2 still passes and a count of 3 shows the toast.
    if (!record || (row->limitCount > 1 && record->_count < row->limitCount)) {
        // The purchase may finish after the screen has closed, so the callback checks the
        // reference before redrawing the buttons.
        Ref<UI_BingoBoard> self = this;
        Purchases::Instance().Purchase(*row, {}, [self] {
            if (UI_BingoBoard* live = self.TryGet()) live->SetPurchaseButtons();
        });
        return;
    }
    SeasonScreens::RewardToast("msg_alreadyPurchase", "");
}

void UI_BingoBoard::OpenGuide() {
    UI_Control::Instance().UIOn_SeasonEventGuide_Bingo(-1);
}

} // namespace mb
