#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/Entity_Ability.h"

#include <map>
#include <string>
#include <vector>

namespace mb {

// The passive bonuses: levelled equipment, the last skill of each cat and completed collections
// each name an ability row and a level; their values are summed into one table (ability row to
// percent points), from which the offline time limit and every bonus factor are read.
class Abilities : public MethodGroup<Abilities> {
public:
    static constexpr int PhotoGold = 1001;
    static constexpr int JarIncome = 1002;
    static constexpr int BalloonIncome = 1003;
    static constexpr int SpecialOrderReward = 1004;
    static constexpr int OfflineLimit = 1005;
    static constexpr int FrogEnergy = 1006;

    void UpdateAbilityAll();
    float GetAbilityValue(const Entity_Ability::Param* row, int level) const;
    // The ability's line as the skill, collection, item and gacha screens show it; empty without a row.
    std::string GetAbilityTxt(int index, int level, const std::string& name) const;
    // 1 + 0.01 x the summed entries of every ability row of that kind.
    float AbilityFactor(int subIndex) const;
    void CalculateAquaBonus();

    std::map<int, float> dic_abilitiy;
    float AquaBonusFactor = 0;

protected:
    void ResetAbilities() {
        dic_abilitiy.clear();
        AquaBonusFactor = 0;
    }

private:
    void Add(int abilityIndex, int level);
};

} // namespace mb
