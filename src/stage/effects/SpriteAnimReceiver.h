#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace mb {

// Lets a clip event or a control play an effect: "ShowParticle" plays pt_show.
class SpriteAnimReceiver : public Component {
public:
    Ref<ParticleSystem> pt_show;
    MB_FIELDS(SpriteAnimReceiver, MB_FIELD(pt_show))

    void ShowParticle();
};

} // namespace mb
