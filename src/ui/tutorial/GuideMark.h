#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

// The pulsing paw that points at what to press next. Its icon (iconTrans, child 0) stays hidden for
// the delay (a frame when there is none), then breathes: easing taller for 0.4 s, a sparkle (child 1)
// as it shrinks steadily for 0.2 s, again and again while it is shown. Following a world point, the
// mark's follower shows and hides the icon itself; pointing at a button, the mark shows it. While a
// popup lies over what it points at, which the player cannot press then, the paw waits hidden and
// starts again once the popup has gone.
class GuideMark : public Component {
public:
    static constexpr float GrowSeconds = 0.4f, ShrinkSeconds = 0.2f;
    // How fast the icon eases taller (the share of the way a second) and shrinks (scale a second).
    static constexpr float GrowEase = 3, ShrinkRate = 3;
    static inline const Vec3 TallScale{1, 1.1f, 1}, ShortScale{1, 0.9f, 1};

    float delay = 0;
    MB_FIELDS(GuideMark, MB_FIELD(delay))

    Ref<GameObject> iconTrans;

    // The pulse, from the hidden wait on.
    static Routine Show(Ref<GuideMark> self);
    // Starts the pulse over, for a mark put somewhere else while it shows.
    void Restart();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowSparkle(bool on);
    // Whether a common popup catches presses over what the mark points at.
    bool UnderPopup() const;
    // Whether the mark's follower is on, and then shows and hides the icon itself.
    bool Following() const;
    // Whether the follower is on and its point off the screen: it shows the icon when the point comes on.
    bool IconShownByFollower() const;
    RoutineHandle pulse;
    bool waitingForPopup = false;
};

} // namespace mb
