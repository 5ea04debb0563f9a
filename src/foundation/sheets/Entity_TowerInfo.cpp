/*
 * Turns the numbered columns of a tower row into lists of maxLevel entries and answers level
 * lookups by type. A lookup goes through LevelValuesOf, which copies the level values of the
 * type's first-floor row into a map and hands out a pointer to that copy.
 */
#include "foundation/sheets/Entity_TowerInfo.h"

#include <algorithm>

namespace mb {

namespace {

constexpr int FirstFloor = 1;

// Cuts or pads the values to length: a maxLevel of 2 keeps the first two of four, 6 adds two
// zeros. A cache that already has that length is returned as it is, so later column changes are
// not seen.
const std::vector<int>& Filled(std::vector<int>& cache, int length, std::initializer_list<int> values) {
    if (int(cache.size()) == length) return cache;
    cache.assign(size_t(std::max(length, 0)), 0);
    size_t i = 0;
    for (int value : values)
        if (i < cache.size()) cache[i++] = value;
    return cache;
}

} // namespace

const std::vector<int>& Entity_TowerInfo::Param::LevelValues() const {
    return Filled(_levelValues, maxLevel, {levelValue_0, levelValue_1, levelValue_2, levelValue_3});
}
const std::vector<int>& Entity_TowerInfo::Param::CostTypes() const {
    // Entry 0 is costType_1, while entry 0 of LevelValues is levelValue_0.
    return Filled(_costTypes, maxLevel, {costType_1, costType_2, costType_3});
}
const std::vector<int>& Entity_TowerInfo::Param::CostValues() const {
    return Filled(_costValues, maxLevel, {costValue_1, costValue_2, costValue_3});
}

const std::vector<int>* Entity_TowerInfo::LevelValuesOf(int type) {
    auto cached = _dicLevelValues.find(type);
    if (cached != _dicLevelValues.end()) return &cached->second;
    for (const Param* row : list)
        if (row->type == type && row->targetlayer == FirstFloor)
            return &(_dicLevelValues[type] = row->LevelValues());
    return nullptr;
}

int Entity_TowerInfo::GetLevelValue(int type, int level) {
    const std::vector<int>* values = LevelValuesOf(type);
    // An empty list must stop here, because back() needs at least one value.
    if (!values || values->empty() || level < 0) return 0;
    // With the values 4, 6, 9, level 1 gives 6 and level 5 gives 9.
    return size_t(level) < values->size() ? (*values)[size_t(level)] : values->back();
}

int Entity_TowerInfo::GetLength(int type) {
    const std::vector<int>* values = LevelValuesOf(type);
    return values ? int(values->size()) : 0;
}

} // namespace mb
