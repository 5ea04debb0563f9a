/*
 * Prices the building and upgrading of works and carries the upgrades out. GetWorkGradeValue is
 * the base of it: GetWorkUpgradeCost scales its result into a price, CanUpgradeLevel picks a step
 * of 1, 10 or 100 levels from those prices, and UpgradeWork pays for that step. Event works go
 * another way, one level at a time at the price in their sheet row. In both upgrades the payment
 * comes first, and a refused payment leaves the work as it was.
 */
#include "economy/Costs.h"

#include "economy/FlowPort.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Singleton.h"
#include "state/DataManager.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

constexpr int WeightedDigit = 5;
constexpr float LowWeight = 0.001f;
constexpr float Weight = 0.05f;
constexpr float WeightLevelStep = 0.03125f;
constexpr float Log10Of1_1 = 0.0413927f;
constexpr float GradeFloor = 400;
constexpr int WholeUnitExponent = 3;
constexpr int GradeAbility = 1;
constexpr int SwanRow = 4;
// The larger step is taken only while the player holds more than five times its price.
constexpr float UpgradeMargin = 5;

} // namespace

BigNumber Costs::GetWorkGradeValue(const Entity_Work::Param& row, int level, bool abilityCheck) const {
    float weight = Weight;
    if (row.costDigit >= WeightedDigit) {
        // For the costlier works the weight climbs from 0.001 at level 0 through 0.0255 at level
        // 16 to 0.05 from level 32 on.
        float t = std::clamp(float(level) * WeightLevelStep, 0.0f, 1.0f);
        weight = LowWeight + (Weight - LowWeight) * t;
    }
    BigNumber base(weight * row.cost, row.costDigit);
    // Growth is 1.1 to the power of level, taken through its logarithm so that a high level
    // doesn't overflow a float. Level 100 gives x = 4.13927: whole is 4 and the rest gives about
    // 1.378, so growth is about 13,780.
    float x = float(level) * Log10Of1_1;
    int whole = math::ToInt(x);
    BigNumber growth(std::pow(10.0f, x - float(whole)), whole);
    float bonus = 1;
    if (abilityCheck) {
        const auto& table = DataManager::Instance().dic_abilitiy;
        for (const Entity_Ability::Param* ability : AssetManager::Instance().asset_ability.list)
            if (ability->type == GradeAbility && ability->subIndex == row.index) {
                auto entry = table.find(ability->index);
                if (entry != table.end()) bonus = 1 + entry->second * 0.01f;
                // Only the first ability row for this work counts, even if it has no entry in the
                // table.
                break;
            }
    }
    BigNumber value = base * growth;
    value = value * bonus;
    // Added after the bonus, so the floor itself is never multiplied.
    value = value + GradeFloor;
    // While values are small, the level is added too, which sets neighbouring levels further
    // apart.
    if (value._e <= WholeUnitExponent) value = value + float(level);
    return value;
}

BigNumber Costs::GetWorkBuildBaseCost(const Entity_Work::Param& row) const {
    return BigNumber(row.cost, row.costDigit);
}

Costs::BuildCost Costs::GetWorkBuildCost(const Entity_Work::Param& row,
                                         std::optional<std::vector<std::shared_ptr<WorkData>>> copies) {
    // Only an absent list is looked up here; an empty one that was passed in counts as no copies.
    if (!copies) {
        copies.emplace();
        for (const auto& work : Game().ltWorkData)
            if (work->_assetIndex == row.index) copies->push_back(work);
    }
    int count = int(copies->size());
    if (count == 0) return {BigNumber(row.cost, row.costDigit), 1, 0};
    int start = 1;
    for (const auto& copy : *copies)
        start = std::max(start, copy->_level);
    // A further copy starts at the highest level among the existing ones, and at least at 1.
    DataManager& dm = DataManager::Instance();
    if (count == 1)
        if (const auto* juice = dm.GetJuiceAsset())
            return {BigNumber(row.cost + juice->cost, row.costDigit + juice->costDigit - 2), start, 1};
    if (count == 2)
        if (const auto* fry = dm.GetFryAsset())
            return {BigNumber(row.cost + fry->cost, row.costDigit + fry->costDigit - 1), start, 2};
    // Reached from the fourth copy on, and also for the second or third when its juice or fry row
    // is missing.
    return {BigNumber(row.cost, row.costDigit), start, count};
}

BigNumber Costs::GetWorkUpgradeCost(const Entity_Work::Param& row, int level) const {
    // Taken without the ability bonus, so a better ability doesn't make upgrades dearer.
    BigNumber grade = GetWorkGradeValue(row, level, false);
    // Values under 10,000 count as exponent 3, whatever their stored shape.
    int exponent = std::max(grade._e, WholeUnitExponent);
    // Exponent 3 gives a multiplier of 60, and each further power of ten adds 10: exponent 6 gives
    // 90.
    float multiplier = 50 + 10 * float(exponent - 2);
    float discount = DataManager::Instance().IsAlreadyPurchase(SwanRow)
                         ? 1 - Singleton<BALANCE>::Instance().SwanDiscountFactor
                         : 1.0f;
    return grade * multiplier * discount;
}

Costs::UpgradeStep Costs::CanUpgradeLevel(const Work& work) const {
    int level = work._data->_level;
    if (level >= LevelCap) return {};
    const Entity_Work::Param& row = *work._asset;
    BigNumber gold = DataManager::Instance().GetGold();
    BigNumber one = GetWorkUpgradeCost(row, level);
    // The sum of 100 steps is estimated as the first plus the last price, times half the number of
    // steps; the last step starts at level + 99. The ten-level step below does the same with 5.
    BigNumber hundred = (GetWorkUpgradeCost(row, level + 99) + one) * 50.0f;
    // A step must also fit under the cap. If the hundred levels cost 1,000, the player needs more
    // than 5,000 gold.
    if (level + 100 <= LevelCap && gold > hundred * UpgradeMargin) return {hundred, 100};
    BigNumber ten = (GetWorkUpgradeCost(row, level + 9) + one) * 5.0f;
    if (level + 10 <= LevelCap && gold > ten * UpgradeMargin) return {ten, 10};
    // Offered without looking at the gold; UpgradeWork finds out whether it can be paid.
    return {one, 1};
}

bool Costs::UpgradeWork(Work& work, bool save) {
    if (work._data->_level >= LevelCap) return false;
    UpgradeStep step = CanUpgradeLevel(work);
    DataManager& dm = DataManager::Instance();
    // The level and the total change only after the gold is taken.
    if (!dm.AddGold(step.price * -1.0f, true)) return false;
    work._data->_level += step.levels;
    work._data->_totalCost = work._data->_totalCost + step.price;
    if (save) dm.SaveWorkData();
    dm.AddAchieveValue(defAchieveIndex::BuildLvUp, step.levels);
    FlowPort::Current().PlayUpgradeSound();
    return true;
}

bool Costs::UpgradeEventWork(Work& work, const Entity_EventWork::Param& row, bool save) {
    int type = work.Type();
    // The row must be for the very next level, so levels can't be skipped or bought twice.
    if ((type != WorkType::EventSeason && type != WorkType::EventStandard) ||
        row.level != work._data->_level + 1)
        return false;
    DataManager& dm = DataManager::Instance();
    EventData& season = Game().seasonEvent;
    // A row of the running season is paid with the season's unlock points, any other with the
    // money its row names. Too few points end the upgrade without falling back to money.
    if (season._isActive && row.season == season._index) {
        if (season._unlockValue < row.requireValue) return false;
        season._unlockValue -= row.requireValue;
        dm.SaveSeasonEvent();
    } else if (!dm.ConsumeMoney(row.costType, -row.costValue, true)) {
        return false;
    }
    work._data->_level += 1;
    if (save) dm.SaveWorkData();
    return true;
}

BigNumber Costs::GetEnergyWork(const Work& work) const {
    BigNumber energy = DataManager::Instance().GetEnergyAmount(*work._asset, work._data->_level, true);
    // The amount for the work's level is multiplied by its current value, so a current value of 0
    // gives no energy.
    return energy * float(work._data->_currentValue);
}

} // namespace mb
