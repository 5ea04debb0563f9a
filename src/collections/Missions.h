#pragma once
#include "engine/core/MethodGroup.h"

#include <vector>

namespace mb {

struct defMissionIndex {
    static constexpr int SellFood = 0;
    static constexpr int CaptureMission = 1;
    static constexpr int Feed = 2;
    static constexpr int Gacha = 3;
    static constexpr int Jar = 4;
    static constexpr int Fishing = 5;
    static constexpr int Balloon = 6;
    static constexpr int Crane = 7;
    static constexpr int AllClear = 100;
};

// The daily missions: small counters that start again every day, each with a target and a reward;
// once all the day's missions are claimed the all-clear card pays the three daily rewards drawn
// in the morning.
class Missions : public MethodGroup<Missions> {
public:
    // Claimed (0 or 1) and progress.
    using Record = std::vector<int>;

    bool AddMissionValue(int index, int value);
    bool MissionLevelUp(int index);
    // The record, or a new empty one that is not kept.
    Record GetMissionData(int index) const;
    // Today's board: every mission row but the last (the all-clear card), less the missions whose
    // work place is not built yet.
    std::vector<int> BoardMissions() const;
    // Whether the quest board has a daily claim waiting.
    bool CheckMissionAll() const;
    void ResetDailyMission();
    void ResetDailyReward();
    void GetDailyReward();
};

} // namespace mb
