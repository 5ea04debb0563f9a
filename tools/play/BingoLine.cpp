// The driver's lines for the season's board games:
//   bingo marked N     fails unless N cells of the bingo board are marked
//   bingo lines N      fails unless N lines of the board are complete
//   bingo round N      fails unless N rolls were made on the board shown
//   bingo resets N     fails unless N full boards were cleared
//   bingo stamps N     fails unless the open bingo board shows N stamped cells
//   bingo lit N        fails unless the open bingo board lights N completed lines
//   bingo board CELLS  the board holds just those marked cells, after twenty rolls that marked
//                      them and had their lines paid, as a season played that far would
//   points N           fails unless the play points held are N
#include "PlayDriver.h"
#include "collections/BingoBoards.h"
#include "collections/SeasonEvents.h"
#include "economy/Currencies.h"
#include "economy/Rewards.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "ui/events/UI_BingoBoard.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

constexpr const char* Usage =
    "bingo takes marked N, lines N, round N, resets N, stamps N, lit N or board CELLS";
constexpr int RollsOfAPlayedBoard = 20;

UI_BingoBoard* OpenBoard() {
    GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::SeasonEvent_Bingo);
    return screen && screen->activeInHierarchy() ? screen->GetComponent<UI_BingoBoard>() : nullptr;
}

// The stamps the open board shows; -1 when no bingo board is open.
int Stamps() {
    UI_BingoBoard* board = OpenBoard();
    if (!board) return -1;
    int stamps = 0;
    for (const Ref<GameObject>& cell : board->bingoSlots)
        if (GameObject* stamp = cell ? cell->TryGetChild(3) : nullptr) stamps += stamp->activeInHierarchy();
    return stamps;
}

// The line marks the open board shows; -1 when no bingo board is open.
int LitLines() {
    UI_BingoBoard* board = OpenBoard();
    if (!board) return -1;
    int lit = 0;
    for (const auto* marks : {&board->bingolines_H, &board->bingolines_V, &board->bingolines_C})
        for (const Ref<GameObject>& mark : *marks)
            lit += mark && mark->activeInHierarchy();
    return lit;
}

void LayBoard(const std::vector<int>& cells) {
    BingoBoards& bingo = BingoBoards::Instance();
    SeasonEvents::Instance().GetSeasonEvent()._rewardComplete_pass.clear();
    for (int cell : cells)
        bingo.AddBingoCell(cell);
    bingo.SetBingoRound(RollsOfAPlayedBoard, true);
    bingo.SetBingoLine(bingo.CaculateBingoLine());
}

bool Bingo(PlayDriver& driver, const PlayLine& line, std::string& error) {
    std::vector<int> numbers;
    for (size_t i = 1; i < line.args.size(); ++i) {
        const std::optional<int> value = Rewards::ParseInt(line.args[i]);
        if (!value) {
            error = Usage;
            return false;
        }
        numbers.push_back(*value);
    }
    const std::string what = line.args.empty() ? "" : line.args[0];
    if (what == "board") {
        LayBoard(numbers);
        driver.Advance(PlayDriver::Step);
        return true;
    }
    if (numbers.size() != 1) {
        error = Usage;
        return false;
    }
    const int expected = numbers[0];
    BingoBoards& bingo = BingoBoards::Instance();
    int held = 0;
    if (what == "marked")
        held = int(SeasonEvents::Instance().GetSeasonEvent()._rewardComplete_pass.size());
    else if (what == "lines")
        held = bingo.CaculateBingoLine();
    else if (what == "round")
        held = bingo.GetBingoRound();
    else if (what == "resets")
        held = bingo.GetBingoResetCount();
    else if (what == "stamps")
        held = Stamps();
    else if (what == "lit")
        held = LitLines();
    else {
        error = Usage;
        return false;
    }
    driver.Advance(PlayDriver::Step);
    if (held == expected) return true;
    error = Format("bingo {0} is {1}, not {2}", what, held, expected);
    return false;
}

bool Points(PlayDriver& driver, const PlayLine& line, std::string& error) {
    const std::optional<int> expected =
        line.args.size() == 1 ? Rewards::ParseInt(line.args[0]) : std::nullopt;
    if (!expected) {
        error = "points takes a whole number";
        return false;
    }
    driver.Advance(PlayDriver::Step);
    const int held = Currencies::Instance().GetPlayPoint();
    if (held == *expected) return true;
    error = Format("{0} play points held, not {1}", held, *expected);
    return false;
}

struct Registration {
    Registration() {
        PlayDriver::Register("bingo", Bingo);
        PlayDriver::Register("points", Points);
    }
} registration;

} // namespace
} // namespace mb
