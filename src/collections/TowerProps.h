#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/Entity_TowerProp.h"
#include "state/records/GridCoord.h"
#include "state/records/LayerData.h"
#include "state/records/ObjectInfo.h"
#include "state/records/PropData.h"

#include <memory>
#include <vector>

namespace mb {

// The cat tower's stock of props, the furniture placed on its four planes and its built floors.
// Copies in storage are the owned count less those in use, which the tower counts itself.
class TowerProps : public MethodGroup<TowerProps> {
public:
    void AddPropData(int id, int count, bool needSave);
    std::shared_ptr<PropData> GetPropData(int id) const;
    void RemovePropData(int id, int count);
    void AddObjectInfo(const std::shared_ptr<ObjectInfo>& info);
    void RemoveObjectInfo(const std::shared_ptr<ObjectInfo>& info);
    // The planes of that floor that lost furniture; valid until the next call.
    const std::vector<GridCoord>& RemoveAllObjectInfo(int floor);
    std::shared_ptr<LayerData> GetLayerData(int floor) const;
    void AddLayerData(int floor);
    // The floors that use the prop as floor, wallpaper or background.
    int InterioerCount(const Entity_TowerProp::Param* row) const;

    static inline std::vector<GridCoord> removeAllCoords;

private:
    std::vector<std::shared_ptr<ObjectInfo>>* PlaneList(GridCoord coord);
};

} // namespace mb
