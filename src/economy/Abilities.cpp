/*
 * Gathers the passive bonuses into one table and turns them into factors, texts and the offline
 * time limit. UpdateAbilityAll rebuilds the table from the saved equipment, cats and collections,
 * and AbilityFactor then reads it. The table doesn't follow changes in those sources by itself, so
 * UpdateAbilityAll has to run again after each of them. The aquarium bonus is kept apart in its
 * own factor.
 */
#include "economy/Abilities.h"

#include "economy/StagePort.h"
#include "economy/WorkTypes.h"
#include "engine/core/Format.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Localization.h"
#include "foundation/Singleton.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

constexpr int WorkSkill = 101;
constexpr int FoodPrice = 3;
constexpr int WorkGrade = 1;
// The place or dish an ability favours stands out in bold, in angle brackets.
constexpr const char* PlaceName = "[b]<{0}>[/b]";

// Only a cat's latest skill counts, and only once it has more than its first.
constexpr size_t SkillsToCount = 2;

} // namespace

float Abilities::GetAbilityValue(const Entity_Ability::Param* row, int level) const {
    if (!row) return 0;
    const std::vector<int>& factors = Singleton<LevelFactor>::Instance().ability;
    // Levels count from 1: level 3 reads factors[2], while level 0 and below read the first entry.
    // A level past the end of the table gets factor 0 and so is worth nothing.
    size_t i = level != 0 ? size_t(std::max(0, level - 1)) : 0;
    int factor = i < factors.size() ? factors[i] : 0;
    return float(row->initValue * factor);
}

void Abilities::Add(int abilityIndex, int level) {
    const Entity_Ability::Param* row = AssetManager::Instance().asset_ability.list.Find(abilityIndex);
    if (!row) return;
    // Sources that name the same row add up, so two entries of 10 and 15 make 25 points.
    dic_abilitiy[row->index] += GetAbilityValue(row, level);
}

void Abilities::UpdateAbilityAll() {
    AssetManager& assets = AssetManager::Instance();
    // Starting from an empty table is what removes the bonus of a skill or item that no longer
    // counts.
    dic_abilitiy.clear();
    for (const auto& equip : Game().ltEquipData) {
        if (equip->_level <= 0) continue;
        if (const auto* row = assets.asset_equip.list.Find(equip->_assetIndex))
            Add(row->ability, equip->_level);
    }
    for (const auto& cat : Game().ltUnitData) {
        // The size check also keeps std::prev off an empty record.
        if (cat->_skill.Size() < SkillsToCount) continue;
        // The last entry of the cat's skill record.
        auto last = std::prev(cat->_skill.end());
        Add(last->first, last->second);
    }
    for (const auto& [index, flags] : Game().collections) {
        // One missing piece is enough to leave the collection out. A collection with no flags at
        // all passes as complete.
        if (!std::all_of(flags.begin(), flags.end(), [](bool flag) { return flag; })) continue;
        if (const auto* row = assets.asset_collection.list.Find(index)) Add(row->ability, row->abilityLv);
    }
    // Read only now, when every source has been added; any earlier the limit would miss part of
    // the bonus.
    float factor = AbilityFactor(OfflineLimit);
    int extra = 0;
    if (auto tree = StagePort::Current().GetWork(WorkIndex::OfflineTree)) extra = tree->_asset->maxValue;
    // Only the base time is multiplied, and the tree's value is added on top: a base of 100, a
    // factor of 1.5 and a tree of 30 give 180.
    DataManager::Instance().LimitOfflineRewardTime =
        extra + math::ToInt(factor * float(Singleton<BALANCE>::Instance().InitOfflineTime));
}

float Abilities::AbilityFactor(int subIndex) const {
    float sum = 0;
    for (const Entity_Ability::Param* row : AssetManager::Instance().asset_ability.list) {
        if (row->subIndex != subIndex) continue;
        auto entry = dic_abilitiy.find(row->index);
        // Entries are percent points: 20 and 30 for the same kind return 1.5, and no entries
        // return 1.
        if (entry != dic_abilitiy.end()) sum += entry->second * 0.01f;
    }
    return 1 + sum;
}

std::string Abilities::GetAbilityTxt(int index, int level, const std::string& name) const {
    const Entity_Ability::Param* row = AssetManager::Instance().asset_ability.list.Find(index);
    if (!row) return "";
    float value = GetAbilityValue(row, level);
    std::string key = "ability" + std::to_string(row->type);
    auto buildTitle = [row] { return Localization::Get("title_build" + std::to_string(row->subIndex)); };
    switch (row->type) {
    case WorkSkill:
        // Shown as a multiplier with one decimal, so a value of 50 reads 1.5; the other kinds show
        // a percentage.
        return Localization::Format(key, Format(PlaceName, buildTitle()),
                                    Format("{0}x [b]{1:N1}[/b]", name, 1 + value * 0.01f));
    case FoodPrice: {
        const auto* food = AssetManager::Instance().asset_food.list.Find(row->subIndex);
        std::string title = Localization::Get("name_" + (food ? food->resName : std::string()));
        return Localization::Format(key, Format(PlaceName, title),
                                    Localization::LocalPercentText(name, value, true));
    }
    case WorkGrade:
        return Localization::Format(key, Format(PlaceName, buildTitle()),
                                    Localization::LocalPercentText(name, value, true));
    default:
        // The remaining types take their text by subIndex instead of by type.
        return Localization::Format("abilityS_" + std::to_string(row->subIndex),
                                    Localization::LocalPercentText(name, value, true));
    }
}

void Abilities::CalculateAquaBonus() {
    AquaBonusFactor = 0;
    auto& aquarium = Game().ltAquaFish;
    size_t count = aquarium.size();
    for (size_t i = 0; i < count; ++i) {
        auto& record = aquarium[i];
        const auto* fish = AssetManager::Instance().asset_fish.list.Find(record->_assetIndex);
        if (!fish) continue;
        // The surplus is cut in the saved record itself, not just in the sum. With a group of 4, a
        // count of 6 becomes 4, and at grade 3 adds 0.12.
        if (record->_count > fish->group) record->_count = fish->group;
        AquaBonusFactor += float(fish->grade * record->_count) * 0.01f;
    }
}

} // namespace mb
