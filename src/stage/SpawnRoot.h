#pragma once
#include "cats/CatBodies.h"
#include "cats/Portraits.h"
#include "cats/SampleBodies.h"
#include "engine/core/Component.h"

namespace mb {

// What the forest's world owner and the tower's share: the one live owner of the scene, with the
// display bodies the screens show, the portraits and the body services, and whether its world
// sleeps, which holds back the per-frame save. A world with no clock of its own never sleeps.
class SpawnRoot : public Component, public CatBodies, public SampleBodies, public Portraits {
public:
    // The live world owner of the current scene, or none.
    static SpawnRoot* Instance() { return instance_; }
    virtual bool IsSleepMode() const { return false; }

protected:
    // An owner takes the scene when it is made and gives it up when it goes.
    void Awake() override;
    void OnDestroy() override;

private:
    static inline SpawnRoot* instance_ = nullptr;
};

} // namespace mb
