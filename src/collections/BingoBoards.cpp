/*
 * Keeps the state of a season's bingo board and works out which lines are complete. Four counters
 * sit in the season's normal reward slots and the marked numbers in its pass list, so both are
 * saved with the season. CheckBingoInfo comes before any access to the counter slots, since it
 * confirms the season and lays them out. CheckBingoLine turns the marks into flags held in memory,
 * and the line getters and CanResetBingo read those flags as they were last worked out.
 */
#include "collections/BingoBoards.h"

#include "collections/BoardSlots.h"
#include "foundation/Constants.h"
#include "foundation/ListContains.h"
#include "state/DataManager.h"

namespace mb {
namespace {

constexpr size_t Lines = 0, Round = 1, Roll = 2, Resets = 3, SlotCount = 4;
constexpr int Side = MAX::BINGO_NUM;
constexpr int Cells = MAX::BINGO_ALLCELL;
constexpr int Diagonals = 2;

EventData& Season() {
    return DataManager::Instance().mGameData.seasonEvent;
}

std::vector<int>& Slots() {
    return Season()._rewardComplete_normal;
}

void Save() {
    DataManager::Instance().SaveSeasonEvent();
}

} // namespace

// This is more than a test: on first use it creates the slots and saves them, so even a getter may
// write the season record.
bool BingoBoards::CheckBingoInfo() {
    EventData& season = Season();
    if (!BoardSlots::IsRunning(season, {BingoSeason, BingoSeasonUnpaid})) return false;
    if (BoardSlots::LayOut(season, SlotCount)) Save();
    return true;
}

int BingoBoards::GetBingoLine() {
    return CheckBingoInfo() ? Slots()[Lines] : 0;
}

int BingoBoards::GetBingoRound() {
    return CheckBingoInfo() ? Slots()[Round] : 0;
}

int BingoBoards::GetBingoRollNum() {
    return CheckBingoInfo() ? Slots()[Roll] : 0;
}

int BingoBoards::GetBingoResetCount() {
    return CheckBingoInfo() ? Slots()[Resets] : 0;
}

// Only a lower count is refused; the stored one may be written again.
bool BingoBoards::SetBingoLine(int line) {
    if (!CheckBingoInfo() || line < Slots()[Lines]) return false;
    Slots()[Lines] = line;
    Save();
    return true;
}

bool BingoBoards::SetBingoRound(int round, bool force) {
    if (!CheckBingoInfo() || (!force && round < Slots()[Round])) return false;
    Slots()[Round] = round;
    Save();
    return true;
}

bool BingoBoards::SetBingoRollNum(int number, bool save) {
    if (!CheckBingoInfo()) return false;
    Slots()[Roll] = number;
    if (save) Save();
    return true;
}

bool BingoBoards::SetBingoResetCount(int count) {
    if (!CheckBingoInfo()) return false;
    Slots()[Resets] = count;
    Save();
    return true;
}

// A number is marked once, however often it is drawn, but the roll number is updated each time.
// The roll is stored without saving because the one save at the end covers both.
void BingoBoards::AddBingoCell(int number) {
    if (!CheckBingoInfo()) return;
    std::vector<int>& marks = Season()._rewardComplete_pass;
    if (!ListContains(marks, number)) marks.push_back(number);
    SetBingoRollNum(number, false);
    Save();
}

// With check false the season isn't tested and the marks are read as they stand.
bool BingoBoards::CheckBingoCell(int number, bool check) {
    if (check && !CheckBingoInfo()) return false;
    return ListContains(Season()._rewardComplete_pass, number);
}

void BingoBoards::CheckBingoLine() {
    if (!CheckBingoInfo()) return;
    const std::vector<int>& marks = Season()._rewardComplete_pass;
    if (_bingoCheckArray.empty()) _bingoCheckArray.assign(Cells + 1, false);
    // The marks are searched again only when their number differs from the last one seen; -1
    // stands for not read yet.
    if (_lastBingoCellCount == -1 || _lastBingoCellCount != int(marks.size())) {
        for (int n = 1; n <= Cells; ++n)
            _bingoCheckArray[size_t(n)] = ListContains(marks, n);
        _lastBingoCellCount = int(marks.size());
    }
    auto marked = [&](int cell) { return bool(_bingoCheckArray[size_t(cell)]); };
    _bingoLine_H.assign(Side + 1, false);
    _bingoLine_V.assign(Side + 1, false);
    _bingoLine_C.assign(Diagonals, false);
    // Cells are numbered from 1, row by row. On the board of four, row 2 is cells 5 to 8 and
    // column 2 is cells 2, 6, 10 and 14.
    for (int j = 1; j <= Side; ++j) {
        bool row = true, column = true;
        for (int k = 0; k < Side; ++k) {
            row = row && marked(Side * (j - 1) + 1 + k);
            column = column && marked(j + Side * k);
        }
        _bingoLine_H[size_t(j)] = row;
        _bingoLine_V[size_t(j)] = column;
    }
    // The falling diagonal steps by Side + 1 (1, 6, 11, 16) and the rising one by Side - 1 from
    // the end of the first row (4, 7, 10, 13).
    bool falling = true, rising = true;
    for (int k = 0; k < Side; ++k) {
        falling = falling && marked(1 + (Side + 1) * k);
        rising = rising && marked(Side + (Side - 1) * k);
    }
    _bingoLine_C[0] = falling;
    _bingoLine_C[1] = rising;
}

// The flags are refreshed first, so the count matches the marks just evaluated. A full board gives
// 4 + 4 + 2 = 10.
int BingoBoards::CaculateBingoLine() {
    if (!CheckBingoInfo()) return 0;
    CheckBingoLine();
    int lines = 0;
    for (int j = 1; j <= Side; ++j)
        lines += int(_bingoLine_H[size_t(j)]) + int(_bingoLine_V[size_t(j)]);
    return lines + int(_bingoLine_C[0]) + int(_bingoLine_C[1]);
}

bool BingoBoards::GetBingoLine_H(int row) const {
    return row >= 1 && row <= Side && !_bingoLine_H.empty() && _bingoLine_H[size_t(row)];
}

bool BingoBoards::GetBingoLine_V(int column) const {
    return column >= 1 && column <= Side && !_bingoLine_V.empty() && _bingoLine_V[size_t(column)];
}

bool BingoBoards::GetBingoLine_C(int diagonal) const {
    return diagonal >= 0 && diagonal < Diagonals && !_bingoLine_C.empty() && _bingoLine_C[size_t(diagonal)];
}

// Nothing is evaluated here; before the first CheckBingoLine the answer is false.
bool BingoBoards::CanResetBingo() const {
    if (_bingoCheckArray.empty()) return false;
    for (int n = 1; n <= Cells; ++n)
        if (!_bingoCheckArray[size_t(n)]) return false;
    return true;
}

void BingoBoards::ResetBingoBoard() {
    if (!CheckBingoInfo()) return;
    // The round has to be forced, since 0 is below any round already reached.
    SetBingoRound(0, true);
    SetBingoRollNum(0, false);
    SetBingoResetCount(Slots()[Resets] + 1);
    Season()._rewardComplete_pass.clear();
    // The reset count was saved before the marks were cleared, so the empty list needs a save of
    // its own.
    Save();
}

// Drops only the flags in memory. The -1 makes the next evaluation read the marks again; the
// season record isn't touched.
void BingoBoards::ResetBingoBoards() {
    _lastBingoCellCount = -1;
    _bingoCheckArray.clear();
    _bingoLine_H.clear();
    _bingoLine_V.clear();
    _bingoLine_C.clear();
}

} // namespace mb
