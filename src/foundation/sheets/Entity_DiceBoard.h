#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/ShopKinds.h"

#include <string>

namespace mb {

// Cells and lap rewards of the dice board and the bingo board.
struct Entity_DiceBoard {
    struct Param {
        int index = 0;
        std::string name;
        int season = 0;
        DiceRewardType type{};
        int rewardType = 0;
        int rewardValue = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(season), MB_FIELD(type),
                  MB_FIELD(rewardType), MB_FIELD(rewardValue))
    };

    SheetList<Param> list{"DiceBoard"};
};

} // namespace mb
