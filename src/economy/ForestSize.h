#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/BigNumber.h"
#include "foundation/sheets/Entity_Work.h"
#include "state/SlotCodec.h"

#include <vector>

namespace mb {

// The forest grows in steps; the size chooses the stage's colour map, which decides the field
// cells. This group keeps the size and its record, the two cell lists the stage derives, whether a
// free cell is left, and which work the build screen suggests next.
class ForestSize : public MethodGroup<ForestSize> {
public:
    static constexpr int FirstExpansionGold = 2000000;
    // What the HUD and the build screen advertise.
    struct BuildOffer {
        // The affordable row with the smallest cost digit.
        const Entity_Work::Param* buildNow = nullptr;
        // The cheapest row still buildable, and its price.
        const Entity_Work::Param* nextAsset = nullptr;
        BigNumber nextCost;
    };

    int GetMapSize() const;
    bool IncreaseMapSize(bool checkOnly);
    // The player grows the forest by one step: counted for the achievement, and the first time a
    // gift of gold arrives by mail. False when the forest is at its largest.
    bool ExtendForest();
    bool SetMapSize(int size);
    void SetFieldData(std::vector<Vector2Int> cells, bool visual);
    std::vector<Vector2Int>& GetFieldData(bool visual) { return visual ? visualField : field; }
    void CheckEmptyField();
    void CheckHighestWorkIndex();
    // Rows up to the next target's cost digit, each as often as it may stand: one material work
    // for each cook work on the stage, one of every other; and a possessed kitten house or premium
    // work not yet placed.
    BuildOffer CheckBuildWork() const;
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
