#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

#include <string>
#include <vector>

namespace mb {

// A skin's colours for one of a place's effects: its start colour per skin (colors) and, where
// given, its colour over each particle's life per skin (gradients: colours spread evenly from birth
// to death, "#ffffff #ffd0a0 #ffd0a000").
// <SkinParticleColor system="model/steam" colors="#ffffff;#ffd0e0"/>
class SkinParticleColor : public Component {
public:
    Ref<ParticleSystem> system;
    std::vector<Color> colors;
    std::vector<std::string> gradients;
    bool timer = false;
    MB_FIELDS(SkinParticleColor, MB_FIELD(system), MB_FIELD(colors), MB_FIELD(gradients), MB_FIELD(timer))
};

} // namespace mb
