#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class GameObject;

// The butterfly, a group of the stage's world owner: it settles on a free cell of the field at the
// pace of the trip shop's timer, pays travel points when tapped, calls a kitten and flies away.
class ButterflyVisit : public MethodGroup<ButterflyVisit> {
public:
    // Offset of the butterfly from its cell's centre, towards the field's open side.
    static constexpr float SpawnButterfly_Diff = 0.65f;
    static constexpr const char* Template = "Living/Butterfly";

    // Places the butterfly; false when the HUD has no icon for it or no cell suits it.
    bool SpawnButterfly();
    // Sends it off: flying away in a burst of sparkles, or gone at once.
    void SpawnButterflyOff(bool direction);
    static Routine SpawnButterflyOff_Cor();
    bool IsActiveButterfly() const;
    GameObject* GetButterflyTrans() const { return butterfly.TryGet(); }

    Ref<GameObject> butterfly;
};

} // namespace mb
