#pragma once
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"
#include "state/records/RoomData.h"

#include <string>
#include <vector>

namespace mb {

// Saved: one cat or kitten; kittens have indices from 5000. Field names are stored (hashed) in the slot;
// never rename them.
struct UnitData {
    int _index = 0;
    int _type = 0;
    int _grade = 0;
    int _workId = -1;
    int _bgId = 0;
    std::vector<int> _equipSlot = std::vector<int>(4, 0);
    std::string _name;
    std::vector<RoomData> _furniture;
    int _room_wall = 1;
    int _room_floor = 0;
    int _heart = 0;
    // Ability row index to level, in the order drawn: the first is the main skill, a second the support.
    OrderedMap<int, int> _skill;
    int _catTowerFloor = 0;
    static constexpr int KittyId = 5000;
    bool IsKitty() const { return _index > KittyId - 1; }

    MB_FIELDS(UnitData, MB_FIELD(_index), MB_FIELD(_type), MB_FIELD(_grade), MB_FIELD(_workId),
              MB_FIELD(_bgId), MB_FIELD(_equipSlot), MB_FIELD(_name), MB_FIELD(_furniture),
              MB_FIELD(_room_wall), MB_FIELD(_room_floor), MB_FIELD(_heart), MB_FIELD(_skill),
              MB_FIELD(_catTowerFloor))
};

} // namespace mb
