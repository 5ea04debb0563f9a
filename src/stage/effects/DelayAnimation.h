#pragma once
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace mb {

// Holds back the clips below it for a moment each time it is shown, so that a popped-in group
// does not all move at once; unless startVisible, the animated children are hidden meanwhile.
class DelayAnimation : public Component {
public:
    float delay = 0.1f;
    bool startVisible = false;
    MB_FIELDS(DelayAnimation, MB_FIELD(delay), MB_FIELD(startVisible))

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static Routine Delayed(Ref<DelayAnimation> self);
    void ShowAnimated(bool show);

    std::vector<Ref<ClipPlayer>> players_;
};

} // namespace mb
