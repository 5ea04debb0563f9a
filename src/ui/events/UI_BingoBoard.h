#pragma once
#include "foundation/sheets/Entity_DiceBoard.h"
#include "ui/events/UI_EventBoard.h"

#include <vector>

namespace mb {

class ScrollView;

// The bingo board: sixteen prize cells on four rows of four. Each roll runs a highlight over the
// cells and marks the one it lands on, winning its prize; every row, column or diagonal it
// completes pays the next round reward of the list beside the board (a per-line season), or the
// tenth line pays the board's reward (a per-board season). A full board is cleared for a new one.
// For the first twenty rolls of a board a marked cell may be drawn again; it pays again.
class UI_BingoBoard : public UI_EventBoard {
public:
    static constexpr int Scroll_MaxDiff = 3;
    static constexpr int Cells = 16;
    static constexpr int FreeDrawRounds = 20;
    static constexpr int LinesPerBoard = 10;

    Ref<GameObject> bingoBoard, rouletteEffect, hide;
    MB_FIELDS_OF(UI_BingoBoard, UI_EventBoard, MB_FIELD(bingoBoard), MB_FIELD(rouletteEffect), MB_FIELD(hide))

    Ref<ScrollView> scrollView;
    std::vector<Ref<GameObject>> bingoSlots, bingolines_H, bingolines_V, bingolines_C;
    std::vector<const Entity_DiceBoard::Param*> roundRewardList, rewardList;
    int curBingoNum = 0;
    bool isCreateDone = false;

    void OnStartUI() override;
    void ShowUI() override;
    void ShowRoundReward() override;
    void ShowSlotReward() override;
    void PurchaseDaily() override;

    // The position in the round-reward list of the reward being played for.
    int ShowIndex() const;
    const Entity_DiceBoard::Param* GetSlotAsset(int index) const;
    // The cells a roll may draw now: every cell for the first rolls of a board, then the unmarked.
    std::vector<const Entity_DiceBoard::Param*> Candidates(int round) const;
    // The round rewards a roll pays that raised the completed lines from before to after.
    std::vector<const Entity_DiceBoard::Param*> LineRewards(int before, int after) const;

protected:
    void Awake() override;
    void Initialize() override;
    void SetRoundRewardData(GameObject& row, int wrapIndex, int realIndex) override;
    Routine RollRoutine() override;
    void SetRouletteEffectPos(int index) override;
    void OpenGuide() override;

private:
    void InitBingoBoard();
    void SetRoundUI(int round, bool scrollRefresh);
    void SetBingoSlots();
    void SetBingoBoard();
    void SetBingoCurrent();
    void CheckBingoBoard();
    void CheckBingoLines();
    void ResetBingo();
    const Entity_DiceBoard::Param* RoundReward(int position) const;
    static Routine RollBingo(Ref<UI_BingoBoard> self);
};

} // namespace mb
