/*
 * Links the tuning component to its partners and looks up cell counts.
 */
#include "tower/Tower_DB.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {
const RegisterComponent<Tower_DB> registration("Tower_DB");
} // namespace

void Tower_DB::SetModule(Tower_Manager* manager, Tower_DB* db, Tower_UserData* userData) {
    Manager = manager;
    DB = db;
    UserData = userData;
}

// Levels outside the table use its nearest end; the table needs at least one entry.
int Tower_DB::CellCount(int level) const {
    const int last = int(constants.LevelCellCount.size()) - 1;
    return constants.LevelCellCount[size_t(math::Clamp(level, 0, last))];
}

} // namespace mb
