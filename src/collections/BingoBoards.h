#pragma once
#include "engine/core/MethodGroup.h"

#include <vector>

namespace mb {

// The bingo board of the season event: sixteen numbers on four rows of four, marked as they are
// drawn, and the ten lines (rows, columns, diagonals) they complete. The counters and marks live in
// the season record; the line flags are read from the marks only when their number changed.
class BingoBoards : public MethodGroup<BingoBoards> {
public:
    static constexpr int BingoSeason = 7;
    static constexpr int BingoSeasonUnpaid = 9;

    bool CheckBingoInfo();
    int GetBingoLine();
    int GetBingoRound();
    int GetBingoRollNum();
    int GetBingoResetCount();
    // A line count below the one credited is refused.
    bool SetBingoLine(int line);
    // A round below the stored one is refused unless forced.
    bool SetBingoRound(int round, bool force);
    bool SetBingoRollNum(int number, bool save);
    bool SetBingoResetCount(int count);

    void AddBingoCell(int number);
    bool CheckBingoCell(int number, bool check);
    void CheckBingoLine();
    int CaculateBingoLine();
    bool GetBingoLine_H(int row) const;
    bool GetBingoLine_V(int column) const;
    bool GetBingoLine_C(int diagonal) const;
    // Every number marked, as of the last evaluation.
    bool CanResetBingo() const;
    void ResetBingoBoard();

protected:
    void ResetBingoBoards();

private:
    int _lastBingoCellCount = -1;
    // Empty until the first evaluation; entry 0 of each stays false.
    std::vector<bool> _bingoCheckArray, _bingoLine_H, _bingoLine_V, _bingoLine_C;
};

} // namespace mb
