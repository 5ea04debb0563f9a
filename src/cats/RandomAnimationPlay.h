#pragma once
#include "cats/SampleBody.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace mb {

// One special motion a screen cat may play now and then: its animator state, its chance in percent,
// how long it is held (a range in seconds), the fade into it and the SampleMotion option it plays
// under (-1 none, 0 no touch, 1 head held, 2 a touch ends it).
struct AnimationPlayMotion {
    std::string _motionName;
    float _probability = 0;
    float _duration_start = 1, _duration_end = 1;
    float _transitionTime = 0;
    int _optionIndex = -1;
};

// In a template: "state chance from to fade option", motions separated by ';'.
template <>
struct FieldCodec<AnimationPlayMotion> {
    static constexpr bool Supported = true;
    static bool Read(std::string_view text, AnimationPlayMotion& out, FieldLinker&);
    static void Copy(const AnimationPlayMotion& from, AnimationPlayMotion& to, const IdMap&) { to = from; }
};

// Brings a screen cat's idle to life: after a random pause it plays a special motion drawn from
// its list, holds it a random time, waits for the body to be back in its idle, and starts over.
class RandomAnimationPlay : public Component {
public:
    using RandomMotion = AnimationPlayMotion;
    std::vector<RandomMotion> ItMotions;
    float delayTimeStart = 3, delayTimeEnd = 6;
    MB_FIELDS(RandomAnimationPlay, MB_FIELD(ItMotions), MB_FIELD(delayTimeStart), MB_FIELD(delayTimeEnd))

    // The motion playing now, or none.
    const RandomMotion* motion = nullptr;

    // One of the motions whose chance beats a single draw, or none.
    const RandomMotion* SelectRandomAnim() const;
    // Never ends by itself: the screen that starts it on its own object stops it.
    static Routine PlayRandomAnim(Ref<RandomAnimationPlay> self, SampleBody body);
};

} // namespace mb
