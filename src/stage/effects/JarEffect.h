#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace mb {

// Makes its object hop between three spots every half second, as a jar rattling with something
// inside.
class JarEffect : public Component {
protected:
    void Start() override;

private:
    static Routine Hop(Ref<JarEffect> self);
};

} // namespace mb
