#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mb {

class ParticleSystem;

// Seeds its object's effect from the clock each time it is shown, so copies shown together
// still differ.
class SetParticleSeed : public Component {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    Ref<ParticleSystem> particles_;
};

} // namespace mb
