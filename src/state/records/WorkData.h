#pragma once
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "state/BigNumberSlotCodec.h"
#include "state/SlotCodec.h"

namespace mb {

// Saved: one built work place. Field names are stored (hashed) in the slot; never rename them.
struct WorkData {
    int _id = 0;
    int _assetIndex = 0;
    int _targetWorkIndex = -1;
    int _level = 1;
    Vector2Int _pos = Vector2Int(0, 0);
    BigNumber _totalCost{};
    int _currentValue = 0;
    DateTime _lastTargetTime = Clock::Current().UtcNow();
    int _isStored = 0;
    int EquipedWorkSkin = 0;
    int EquipedLamp = 0;
    int EquipedSignSkin = 0;
    int EquipedTimerSkin = 0;
    bool isStoredAtFacilityStorage() const { return _isStored != 0; }

    MB_FIELDS(WorkData, MB_FIELD(_id), MB_FIELD(_assetIndex), MB_FIELD(_targetWorkIndex), MB_FIELD(_level),
              MB_FIELD(_pos), MB_FIELD(_totalCost), MB_FIELD(_currentValue), MB_FIELD(_lastTargetTime),
              MB_FIELD(_isStored), MB_FIELD(EquipedWorkSkin), MB_FIELD(EquipedLamp),
              MB_FIELD(EquipedSignSkin), MB_FIELD(EquipedTimerSkin))
};

} // namespace mb
