#pragma once
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace mb {

// Plays its object's clips by index, each at its own speed: a place's loops, a pet's or a ride's
// motions. list holds one speed per usable clip, in the clip player's order; an index past it
// stops the clips. By custom the last clip is the finishing one.
class AnimationSpeed : public Component {
public:
    std::vector<float> list;
    MB_FIELDS(AnimationSpeed, MB_FIELD(list))

    std::vector<std::string> clipName;
    int lastIndex = -1;
    Ref<ClipPlayer> anim;

    void AnimPlay(int _index);
    void AnimCrossFade(int _index, float _duration);
    // Fades to the finishing clip, or stops a one-clip player.
    void Anim_Finish();

    static constexpr float FinishFade = 0.1f;

protected:
    void Awake() override;

private:
    // The clip player when the index is usable; otherwise stops the clips and answers null.
    ClipPlayer* Usable(int index);
};

} // namespace mb
