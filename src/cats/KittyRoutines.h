#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace mb {

class GameObject;
class Unit;

// A kitten between its house and the field: home again with a short settling motion onto its seat
// or ride, out of the house to play, and a run to the butterfly the player called; hidden while it
// is away on a trip. The stage decides where it plays and when it goes home.
class KittyRoutines {
public:
    static Routine StartMoveAndPlay(std::shared_ptr<Unit> unit);
    static void ReturnHouseCoroutine(const std::shared_ptr<Unit>& unit, bool direct);
    static Routine ReturnHouse(std::shared_ptr<Unit> unit, bool direct);
    static Routine GetReadyAnimation(std::shared_ptr<Unit> unit, bool direct);
    static Routine Kitty_ExitHouse(std::shared_ptr<Unit> unit);
    static void KittyGotoButterflyCoroutine(const std::shared_ptr<Unit>& unit, Ref<GameObject> butterfly,
                                            bool direct);
    static Routine KittyGotoButterfly(std::shared_ptr<Unit> unit, Ref<GameObject> butterfly, bool direct);
    // Stops the kitten and puts it far below its house; body, shadow and equipment stay.
    static void KittyStopAndHide(Unit& unit);

private:
    // Along the navigation to a target; ends early when the body is gone.
    static Routine Walk(std::shared_ptr<Unit> unit, Vec3 target, bool fadeToRun);
};

} // namespace mb
