/*
 * Takes a chapter season from play to reward. AddChapterMissionValue adds progress to the missions
 * of unlocked chapters, and ChapterMissionLevelUp claims a finished one. Once a chapter's ordinary
 * missions are all claimed, its all-clear mission can be claimed too, and that claim is what
 * IsClearChapterBoard looks for before RewardChapterBoard pays. CheckChapterMission has to run
 * before the unlock data is read, as it fills in the first unlocked chapter and the last chapter's
 * number. Progress and claims live in the shared game data; only the last chapter's number is kept
 * here.
 */
#include "collections/ChapterBoards.h"

#include "collections/SeasonEvents.h"
#include "collections/SeasonMissions.h"
#include "foundation/AssetManager.h"
#include "foundation/ListContains.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

// Positions inside one mission's record: a claim flag, then the progress.
constexpr size_t Claimed = 0, Progress = 1;
// The position in _rewardComplete_normal that holds the highest unlocked chapter.
constexpr size_t UnlockedChapter = 0;
constexpr const char* ChapterAction = "chapter";
// The reward types whose ownership the owned-item test knows.
constexpr int OwnedItemTypes[] = {5, 6, 12, 14, 15, 17, 21, 22, 26, 27, 28, 32, 201};

DataManager& Whole() {
    return DataManager::Instance();
}

EventData& Season() {
    return Whole().mGameData.seasonEvent;
}

bool IsEventAll(const Entity_ChapterMission::Param& row) {
    return row.K_missiontype() == ChapterMissionType::EventAll;
}

// The running season's mission rows, in sheet order.
std::vector<const Entity_ChapterMission::Param*> MissionRows() {
    std::vector<const Entity_ChapterMission::Param*> rows;
    for (const Entity_ChapterMission::Param* row : AssetManager::Instance().asset_ChapterMission.list)
        if (row->season == Season()._index) rows.push_back(row);
    return rows;
}

const Entity_ChapterInfo::Param* ChapterRow(int chapter) {
    for (const Entity_ChapterInfo::Param* row : AssetManager::Instance().asset_ChapterInfo.list)
        if (row->season == Season()._index && row->chapter == chapter) return row;
    return nullptr;
}

const Entity_SeasonEvent::Param* BoardReward(int chapter) {
    // The sheet also serves other actions, so the action text must match, and requireValue then
    // holds the chapter number.
    for (const Entity_SeasonEvent::Param* row : AssetManager::Instance().asset_seasonEvent.list)
        if (row->season == Season()._index && row->actionType == ChapterAction &&
            row->requireValue == chapter)
            return row;
    return nullptr;
}

bool IsOwnedItemType(int rewardType) {
    return std::find(std::begin(OwnedItemTypes), std::end(OwnedItemTypes), rewardType) !=
           std::end(OwnedItemTypes);
}

} // namespace

bool ChapterBoards::CheckChapterMission() {
    EventData& season = Season();
    if (!season._isActive || season._type != SeasonEvents::ChapterSeason) return false;
    // -1 means not looked up yet. A season without chapter rows keeps -1, and the range tests
    // below then refuse its chapters.
    if (_chapterMission_MaxChapter == -1)
        for (const Entity_ChapterInfo::Param* row : AssetManager::Instance().asset_ChapterInfo.list)
            if (row->season == season._index)
                _chapterMission_MaxChapter = std::max(_chapterMission_MaxChapter, row->chapter);
    if (season._rewardComplete_normal.empty()) {
        // The first chapter is open from the start without a price. The entry must exist before
        // GetUnlockChapterBoard indexes it.
        season._rewardComplete_normal.push_back(1);
        Whole().SaveSeasonEvent();
    }
    return true;
}

int ChapterBoards::GetUnlockChapterBoard() {
    return CheckChapterMission() ? Season()._rewardComplete_normal[UnlockedChapter] : 0;
}

bool ChapterBoards::CanUnlockChapterBoard(int chapter) {
    if (!CheckChapterMission()) return false;
    // Chapters open in order: with 2 as the highest unlocked, 4 is refused even if the currency
    // would cover its price.
    if (chapter > _chapterMission_MaxChapter || chapter > GetUnlockChapterBoard() + 1) return false;
    const Entity_ChapterInfo::Param* row = ChapterRow(chapter);
    return row && Season()._unlockValue >= row->unlockPrice;
}

void ChapterBoards::SetUnlockChapterBoard(int chapter) {
    if (!CanUnlockChapterBoard(chapter)) return;
    EventData& season = Season();
    season._rewardComplete_normal[UnlockedChapter] = chapter;
    // The row cannot be null here, since CanUnlockChapterBoard has just found it and compared the
    // same price with the balance.
    season._unlockValue -= ChapterRow(chapter)->unlockPrice;
    Whole().SaveSeasonEvent();
}

bool ChapterBoards::IsClearChapterBoard(int chapter) {
    if (!CheckChapterMission()) return false;
    if (chapter > _chapterMission_MaxChapter || chapter > GetUnlockChapterBoard()) return false;
    for (const Entity_ChapterMission::Param* row : MissionRows())
        if (row->chapter == chapter && IsEventAll(*row))
            return GetChapterMissionData(row->index)[Claimed] > 0;
    return false;
}

// A taken reward is recorded whatever its kind: an owned piece that was placed or sold since must
// not make the reward claimable again.
bool ChapterBoards::AlreadyRewardChapterBoard(int chapter) {
    // True also stands for nothing to give, whether there is no chapter season or no reward row,
    // so CanRewardChapterBoard refuses in both cases and RewardChapterBoard can use the row
    // without a null test.
    if (!CheckChapterMission()) return true;
    const Entity_SeasonEvent::Param* row = BoardReward(chapter);
    if (!row) return true;
    if (ListContains(Season()._rewardComplete_pass, chapter)) return true;
    // For the listed types, owning the piece already counts as having had the reward. For other
    // types only the recorded claim decides.
    return IsOwnedItemType(row->rewardType) && Whole().IsOwnItem(row->rewardType, row->rewardValue, -1);
}

bool ChapterBoards::CanRewardChapterBoard(int chapter) {
    return IsClearChapterBoard(chapter) && !AlreadyRewardChapterBoard(chapter);
}

void ChapterBoards::RewardChapterBoard(int chapter) {
    if (!CanRewardChapterBoard(chapter)) return;
    const Entity_SeasonEvent::Param* row = BoardReward(chapter);
    // The claim is stored before the reward is given, so a quit in between cannot lead to a second
    // payout.
    Season()._rewardComplete_pass.push_back(chapter);
    Whole().SaveSeasonEvent();
    Whole().GetReward(row->rewardType, row->rewardValue, true, "", false, false);
}

ChapterBoards::Record ChapterBoards::GetChapterMissionData(int index) {
    // Outside a chapter season the record is two zeros, unclaimed and without progress, so callers
    // can still index both positions.
    return CheckChapterMission() ? Whole().SeasonMissionData(index) : Record{0, 0};
}

int ChapterBoards::GetClearChapterMissionCount(int chapter) {
    return CheckChapterMission() ? GetClearChapterMissionDataCount(chapter) : 0;
}

// Counts claimed ordinary missions, not merely finished ones. The all-clear mission is left out
// because this count is the progress towards it.
int ChapterBoards::GetClearChapterMissionDataCount(int chapter) {
    int count = 0;
    for (const Entity_ChapterMission::Param* row : MissionRows())
        if (row->chapter == chapter && !IsEventAll(*row) && GetChapterMissionData(row->index)[Claimed] > 0)
            ++count;
    return count;
}

// Tests a claim and, with reward true, records it; paying is left to ChapterMissionLevelUp. An
// ordinary mission is measured by its stored progress, an all-clear one by the claimed missions of
// the chapter passed in. A missing or short record, or one already claimed, is refused.
bool ChapterBoards::CanRewardChapterMissionData(int index, int chapter, int target, bool reward) {
    auto& store = Whole().mGameData.seasonMissionData;
    auto it = store.find(index);
    if (it == store.end() || it->second.size() < 2 || it->second[Claimed] != 0) return false;
    int progress = chapter == OrdinaryMission ? it->second[Progress]
                   : CheckChapterMission()    ? GetClearChapterMissionDataCount(chapter)
                                              : 0;
    if (progress < target) return false;
    if (reward) {
        it->second[Claimed] = 1;
        Whole().SaveSeasonMissionData();
    }
    return true;
}

bool ChapterBoards::ChapterMissionLevelUp(int index, bool reward) {
    if (!CheckChapterMission()) return false;
    // Comes before the claim test, which refuses an index that has no stored record.
    Whole().CheckSeasonMissionData(index);
    std::vector<const Entity_ChapterMission::Param*> rows = MissionRows();
    auto found = std::find_if(rows.begin(), rows.end(), [&](const auto* row) { return row->index == index; });
    if (found == rows.end()) return false;
    const Entity_ChapterMission::Param& row = **found;
    int target = row.maxValue;
    int chapter = OrdinaryMission;
    if (IsEventAll(row)) {
        // The target of an all-clear mission is counted from the rows instead of read from
        // maxValue. In a chapter with six ordinary missions, five claimed ones fall short and the
        // sixth makes it claimable.
        target = int(std::count_if(rows.begin(), rows.end(), [&](const auto* other) {
            return other->chapter == row.chapter && !IsEventAll(*other);
        }));
        chapter = row.chapter;
    }
    bool ok = CanRewardChapterMissionData(index, chapter, target, reward);
    // With reward false the call is a pure claim test: nothing is marked and nothing is paid.
    if (ok && reward) Whole().GetReward(row.rewardType, row.rewardValue, true, "", false, false);
    return ok;
}

bool ChapterBoards::AddChapterMissionValue(ChapterMissionType type, int value) {
    if (!CheckChapterMission()) return false;
    int unlocked = GetUnlockChapterBoard();
    bool changed = false;
    for (const Entity_ChapterMission::Param* row : MissionRows()) {
        // Play before a chapter is unlocked does not count towards its missions.
        if (row->K_missiontype() != type || row->chapter > unlocked) continue;
        Whole().CheckSeasonMissionData(row->index);
        // The compound assignment evaluates the call for every matching row. A short-circuit ||
        // would stop updating after the first row that changed.
        changed |=
            Whole().AddSeasonMissionDataValue(row->index, value, row->maxValue, SeasonMissions::ChapterMode);
    }
    return changed;
}

} // namespace mb
