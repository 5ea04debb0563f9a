#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "state/records/ObjectInfo.h"

#include <memory>
#include <optional>
#include <vector>

namespace mb {

class GameObject;

// A placed prop on screen: its saved record itself (not a copy), its object, and how its
// mirror-dependent parts stood as modelled.
class TowerObjInfo {
public:
    std::shared_ptr<ObjectInfo> Info;
    Ref<GameObject> trans;
    std::optional<std::vector<Vec3>> OrignalRotations;
    std::optional<std::vector<Vec3>> OrignalScales;

    // Remembers the object and its parts' poses; called once, before any mirroring.
    void SetOrignalTrans(GameObject* transform);
};

// Turning a prop: a turned prop is mirrored across the room's diagonal, which swaps its footprint's
// sides (and a wall prop's wall); parts that must not read mirrored turn or flip back.
class TowerUserDataExtention {
public:
    static constexpr Vec3 LeftScale{-1, 1, 1};

    static void ChangeRotation(ObjectInfo& info);
    static void UpdateLocalScale(const ObjectInfo& info, GameObject* transform,
                                 const TowerObjInfo* towerObjInfo);
};

} // namespace mb
