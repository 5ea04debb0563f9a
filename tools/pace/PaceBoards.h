#pragma once

namespace mb {

// The pace player at the season's board game: on each visit it throws the day's free throw and
// every paid one its play points cover (the dice board, bingo and the step prize box alike), wins
// what the throw wins, and lets the step prize box move on only once every ticket is drawn, for the
// currency the rest of the box still holds.
class PaceBoards {
public:
    static void Play();
    // Every round reward of the running season's board is won: the last lap, line, board or step.
    static bool LastRoundRewardTaken();

private:
    // Takes a throw's price, or the day's free throw; false when neither is left.
    static bool PayThrow();
    static void ThrowDice();
    static void DrawStepBox();
    static void RollBingo();
};

} // namespace mb
