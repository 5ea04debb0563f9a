#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/Entity_Work.h"
#include "state/SlotCodec.h"

#include <vector>

namespace mb {

// The forest grows in steps; the size chooses the stage's colour map, which decides the field
// cells. This group keeps the size and its record, the two cell lists the stage derives, whether a
// free cell is left, and which work the build screen suggests next.
class ForestSize : public MethodGroup<ForestSize> {
public:
    int GetMapSize() const;
    bool IncreaseMapSize(bool checkOnly);
    bool SetMapSize(int size);
    void SetFieldData(std::vector<Vector2Int> cells, bool visual);
    std::vector<Vector2Int>& GetFieldData(bool visual) { return visual ? visualField : field; }
    void CheckEmptyField();
    void CheckHighestWorkIndex();
    const Entity_Work::Param* GetNextWorkAsset() const {
        return nextWorkAsset ? nextWorkAsset : highestWorkAsset;
    }

    std::vector<Vector2Int> visualField;
    std::vector<Vector2Int> field;
    bool existEmptyField = false;
    const Entity_Work::Param* highestWorkAsset = nullptr;
    const Entity_Work::Param* nextWorkAsset = nullptr;

protected:
    void ResetForest() {
        visualField.clear();
        field.clear();
        existEmptyField = false;
        highestWorkAsset = nextWorkAsset = nullptr;
    }
};

} // namespace mb
