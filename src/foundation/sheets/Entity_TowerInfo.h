#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <string>
#include <unordered_map>

namespace mb {

// Upgrade tables of the cat tower: floor area, cat capacity, new floors.
struct Entity_TowerInfo {
    struct Param {
        int index = 0;
        std::string name;
        int type = 0;
        int targetlayer = 0;
        int maxLevel = 0;
        int levelValue_0 = 0;
        int levelValue_1 = 0;
        int levelValue_2 = 0;
        int levelValue_3 = 0;
        int costType_1 = 0;
        int costType_2 = 0;
        int costType_3 = 0;
        int costValue_1 = 0;
        int costValue_2 = 0;
        int costValue_3 = 0;

        // maxLevel entries: the four level values, then zeros.
        const std::vector<int>& LevelValues() const;
        // maxLevel entries: the prices of levels 1 to 3, then zeros.
        const std::vector<int>& CostTypes() const;
        const std::vector<int>& CostValues() const;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(type), MB_FIELD(targetlayer),
                  MB_FIELD(maxLevel), MB_FIELD(levelValue_0), MB_FIELD(levelValue_1), MB_FIELD(levelValue_2),
                  MB_FIELD(levelValue_3), MB_FIELD(costType_1), MB_FIELD(costType_2), MB_FIELD(costType_3),
                  MB_FIELD(costValue_1), MB_FIELD(costValue_2), MB_FIELD(costValue_3))

    private:
        mutable std::vector<int> _costTypes, _costValues, _levelValues;
    };

    SheetList<Param> list{"TowerInfo"};

    // The level values of the first floor's row of a type: 0 below level 0, the last value past
    // the end, and 0 for a type without such a row.
    int GetLevelValue(int type, int level);
    int GetLength(int type);

private:
    const std::vector<int>* LevelValuesOf(int type);
    std::unordered_map<int, std::vector<int>> _dicLevelValues;
};

} // namespace mb
