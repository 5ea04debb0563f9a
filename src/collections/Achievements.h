#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/Entity_Quest.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mb {

// The achievements: long-running counters with levels. Each level's target grows by the quest
// row's formula; reaching it lets the player claim that level's reward. Most are counted up by
// game events; a few are measured again from the player state.
struct defAchieveIndex {
    static constexpr int SellFood = 0;
    static constexpr int Build = 1;
    static constexpr int BuildLvUp = 2;
    static constexpr int RecipeUnlock = 3;
    static constexpr int Feed = 4;
    static constexpr int Gacha = 5;
    static constexpr int Jar = 6;
    static constexpr int Fishing = 7;
    static constexpr int Balloon = 8;
    static constexpr int Crane = 9;
    static constexpr int Expand = 10;
    static constexpr int SoupUpgrade = 11;
    static constexpr int JuiceUpgrade = 12;
    static constexpr int FryUpgrade = 13;
    static constexpr int SpecialOrder = 14;
    static constexpr int CaptureMission = 15;
    static constexpr int Frog = 16;
    static constexpr int CatTower_Floor = 17;
    static constexpr int CatTower_Expand = 18;
    static constexpr int CatTower_CatCount = 19;
    static constexpr int TowerProp_Kinds = 20;
    static constexpr int End = 21;
    static constexpr int Travel_DestCount = 22;
};

class Achievements : public MethodGroup<Achievements> {
public:
    // Level claimed so far and running progress.
    using Record = std::vector<int64_t>;

    bool AddAchieveValue(int index, int value);
    bool SetAchieveValue(int index);
    int GetQuestMaxValue(const Entity_Quest::Param& row, int64_t level) const;
    bool AchieveLevelUp(int index);
    void SetAchieveLevelForce(int index, int level);
    void CheckAchievementData();
    void CheckAndAddAchieveData(int index);
    // The record, or the shared empty one, which readers must not change.
    const Record& GetAchieveData(int index) const;
    // The position of the first claimable achievement; -1 for none.
    int CheckAchieveAll() const;

    static inline const Record EmptyValue{0, 0};

private:
    int64_t MeasureState(int index) const;
};

} // namespace mb
