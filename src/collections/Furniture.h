#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/Entity_Furniture.h"
#include "state/records/FurnitureData.h"

#include <memory>
#include <vector>

namespace mb {

// The furniture stock: the pieces not placed in any cat's room, also filed by room slot. Placing
// a piece takes it out of the stock; taking it out of the room puts it back.
class Furniture : public MethodGroup<Furniture> {
public:
    // The room slot of a furniture type (floors, wallpapers, carpets and furniture, windows,
    // ornaments); -1 for none.
    static int GetFurnitureSlotType(int type);
    std::vector<std::shared_ptr<FurnitureData>>& GetFurnitureList(int slot);
    bool AddFurniture(const Entity_Furniture::Param* row, bool save, int count);
    bool ReturnFurniture(const Entity_Furniture::Param* row);
    bool RemoveFurniture(int slot, const std::shared_ptr<FurnitureData>& record, bool save);
    void ClearAllFurniture();
};

} // namespace mb
