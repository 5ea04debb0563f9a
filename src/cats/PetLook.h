#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class ParticleSystem;

// What a pet's template sets up, wherever the pet stands: the particles of its landing and its
// run, its two looks, and how often and how long it shows the special one. A look is the model's
// variables: the normal one is what the model wears when the pet is made, the special one comes
// with the template (none: the pet has no special look).
class PetLook : public Component {
public:
    Ref<ParticleSystem> pt_impact;
    Ref<ParticleSystem> pt_move;
    std::string tex_normal;
    std::string tex_alt;
    // The chance in percent of the special look at each turn, and the look's length code (0 or less:
    // never).
    int rndMotionRate = 0;
    int rndMotionDuration = 0;
    // The length code of a run on the spot (below 1: the pet only idles).
    int runInRoomDuration = 0;
    MB_FIELDS(PetLook, MB_FIELD(pt_impact), MB_FIELD(pt_move), MB_FIELD(tex_alt), MB_FIELD(rndMotionRate),
              MB_FIELD(rndMotionDuration), MB_FIELD(runInRoomDuration))
};

} // namespace mb
