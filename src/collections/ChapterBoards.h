#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/ShopKinds.h"

#include <vector>

namespace mb {

// The chapter season: chapters unlocked one at a time with the season currency, each with missions
// counted from play and an all-clear mission whose claim clears the chapter; a cleared chapter's
// board reward is taken once.
class ChapterBoards : public MethodGroup<ChapterBoards> {
public:
    using Record = std::vector<int>;
    // The chapter argument of an ordinary mission's claim test.
    static constexpr int OrdinaryMission = -1;

    bool CheckChapterMission();
    int GetUnlockChapterBoard();
    bool CanUnlockChapterBoard(int chapter);
    void SetUnlockChapterBoard(int chapter);
    bool IsClearChapterBoard(int chapter);
    bool AlreadyRewardChapterBoard(int chapter);
    bool CanRewardChapterBoard(int chapter);
    void RewardChapterBoard(int chapter);

    Record GetChapterMissionData(int index);
    int GetClearChapterMissionCount(int chapter);
    int GetClearChapterMissionDataCount(int chapter);
    bool CanRewardChapterMissionData(int index, int chapter, int target, bool reward);
    bool ChapterMissionLevelUp(int index, bool reward);
    bool AddChapterMissionValue(ChapterMissionType type, int value);

    int ChapterMission_MaxChapter() const { return _chapterMission_MaxChapter; }
    // A new season looks its last chapter up again.
    void ResetChapterBoards() { _chapterMission_MaxChapter = -1; }

private:
    int _chapterMission_MaxChapter = -1;
};

} // namespace mb
