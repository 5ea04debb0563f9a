#pragma once
#include "engine/core/MethodGroup.h"

#include <vector>

namespace mb {

// The missions of a mission season.
enum class defSeasonMissionIndex : int {
    Login = 0,
    SellFood50 = 1,
    SellFood150 = 2,
    SellFood200 = 3,
    Miniroom = 4,
    Equip = 5,
    Snail = 6,
    Fishing = 7,
    Jar = 8,
    EventAllClear = 9,
};

// The missions of an event-work season, which pay season-pass points.
enum class EventPassMissionType : int {
    Login = 0,
    SellFood50 = 1,
    SellFood150 = 2,
    SellFood200 = 3,
    Miniroom = 4,
    Equip = 5,
    CaptureMission = 6,
    Fishing = 7,
    Crane = 8,
    Balloon = 9,
    Feed = 10,
    Jar = 11,
    ViewAds = 12,
    EventAllClear = 13,
};

// The season mission store: one counter pair (claimed, progress) per mission of the running
// season, shared by the mission season, the event-work season and the chapter season, as only one
// season runs at a time. The all-clear mission of a season counts the others claimed.
class SeasonMissions : public MethodGroup<SeasonMissions> {
public:
    using Record = std::vector<int>;
    // How a filled counter marks the HUD.
    static constexpr int SeasonMode = 0;
    static constexpr int EventPassMode = 1;
    static constexpr int ChapterMode = 2;

    // Creates the empty record when missing, without storing it.
    void CheckSeasonMissionData(int index);
    // The record, or a new empty one that is not kept.
    Record SeasonMissionData(int index) const;
    bool AddSeasonMissionDataValue(int index, int addValue, int maxValue, int mode);
    int GetClearSeasonMissionDataCount(int eventAllClearIndex) const;
    bool CanRewardSeasonMissionData(int index, int eventAllClearIndex, int maxValue, bool reward);
    // A chapter season keeps its missions for the whole season unless forced.
    void ResetSeasonMission(bool forceReset);

    bool CheckEventMissionShop() const;
    bool AddSeasonMissionValue(defSeasonMissionIndex mission, int value);
    bool SeasonMissionLevelUp(int mission, bool reward);
    Record GetSeasonMissionData(int index) const;
    int GetClearSeasonMissionCount() const;

    bool CheckEventPassMission() const;
    bool AddEventPassMissionValue(EventPassMissionType mission, int value);
    bool EventPassMissionLevelUp(int mission, bool reward);
    Record GetEventPassMissionData(int index) const;
    int GetClearEventPassMissionCount() const;

    // One game event counted by 1 into the mission of the running season's kind: a chapter
    // mission kind, an event-pass mission or a season mission; None where the kind has none.
    static constexpr int None = -1;
    void CountRunningSeasonMission(int chapterMission, int passMission, int seasonMission);
};

} // namespace mb
