#pragma once
#include "engine/core/MethodGroup.h"
#include "state/records/UnitData.h"

#include <memory>

namespace mb {

class Unit;

// The cat and kitten records: their numbering, creation, lookup, random body types, the repair
// of the cat list when the stage loads and the observatory's re-rolls of a cat's body.
class Units : public MethodGroup<Units> {
public:
    // The index the next cat gets, and the number (index less 5000) the next kitten gets.
    int MaxUnitIndex();
    int MaxKittyIndex();

    std::shared_ptr<UnitData> AddUnitData(int type, int workId, bool firstUnit);
    std::shared_ptr<UnitData> AddKittyData(int type, int workId);
    std::shared_ptr<UnitData> GetUnitData(int index) const;
    std::shared_ptr<UnitData> GetKittyData(int index) const;

    // A body type of the always-drawn ones and those of the running season; restrictValue (when 0
    // or more) is passed over for the next candidate.
    int GetRandomBodyType(int restrictValue) const;
    // Drops the cats whose work place is gone or holds no cat, and stores the cat list.
    void CheckUnitData();
    // A new random body with brand-new skills.
    void ChangeNewUnit(Unit& unit);
    // A new body (random for -1), skills kept; a type no row has changes nothing.
    void ChangeNewLook(Unit& unit, int type);

    int _maxUnitIndex = -1;
    int _maxKittyIndex = -1;

protected:
    void ResetUnits() {
        _maxUnitIndex = -1;
        _maxKittyIndex = -1;
    }

private:
    // Tells the collections and the picture book of a cat's new body type.
    void RecordBodyType(int type);
    // Takes the equipment off, clears and stores the slots, then asks for a cloud save.
    void AfterNewBody(Unit& unit);
};

} // namespace mb
