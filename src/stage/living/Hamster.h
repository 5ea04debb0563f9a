#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class ClipPlayer;

// A hamster wherever a template carries one: it loops its four clips for as long as it is shown,
// resting between them: sit, scamper off (once), groom, scamper back (once).
class Hamster : public Component {
public:
    Ref<ClipPlayer> myAnimSpeed;

    // A rest between clips: 2, 4, 6 or mostly 3 seconds.
    static float GetWait();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static Routine AnimLoop(Ref<Hamster> self);
    bool started_ = false;
};

} // namespace mb
