#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleSystem.h"

namespace mb {

// Plays an effect again and again at uneven pauses (1, 2, 3, 4 or 6 s), as bubbles rise in a pond.
class ParticleLoop : public Component {
public:
    Ref<ParticleSystem> pt;
    MB_FIELDS(ParticleLoop, MB_FIELD(pt))

protected:
    void OnEnable() override;

private:
    static Routine Loop(Ref<ParticleLoop> self);
};

} // namespace mb
