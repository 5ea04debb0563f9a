#pragma once
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Routine.h"

#include <memory>

namespace mb {

// A cat takes its product away: it finishes the running loop of its clip, steps out of its place
// with the carrier, runs to the cook work its product goes to, puts it down there, runs back, rests
// at a rest work whose energy is due, and goes back to work.
class Delivery : public MethodGroup<Delivery> {
public:
    static Routine Deliver(std::shared_ptr<Unit> unit);
    // A resting cat gets onto the ride point's spot on the ground, facing the way it came, and hops up
    // onto the seat.
    static Routine GetOn(std::shared_ptr<Unit> unit, Ref<GameObject> ride, int riding);
    // The events of the rest clips while a cat rests.
    static void Impact_Rest(const std::shared_ptr<Unit>& unit, int value);
    // Sends the cat resting at a rest work back to its own work at once.
    static void LeaveRestWork_Force(const std::shared_ptr<Work>& restWork);

private:
    // The rest place's tool into the cat's right paw, or back to its spot, with no glide.
    static void ToolToPawAtOnce(const Unit& unit, const Work& rest);
    static void ToolBackAtOnce(const Work& rest);
    // Ends a delivery that cannot go on: the cat runs back and works again.
    static void GiveUp(const std::shared_ptr<Unit>& unit);
    // A cat working on a ride jumps off it onto the place's cat point; elsewhere it just pauses.
    static Routine LeaveTheRide(std::shared_ptr<Unit> unit, std::shared_ptr<Work> work);
    // The rest at a due rest work, the cat keeping `distance` from it on the way, then back to work.
    static Routine Rest(std::shared_ptr<Unit> unit, std::shared_ptr<Work> rest, float distance);
    // The cat goes to the ground under the ride point: easing on above 10, straight on otherwise, with
    // a jump first where `riding` ends in 1.
    static Routine Mount(std::shared_ptr<Unit> unit, Ref<GameObject> ride, int riding);
    // The cat keeps to the moving ride point for the rest's seconds.
    static Routine RideAlong(Ref<GameObject> body, Ref<GameObject> ride, std::shared_ptr<Work> rest,
                             float seconds);
    // Unties the cat and the rest work.
    static void Release(const std::shared_ptr<Unit>& unit, const std::shared_ptr<Work>& rest);
};

} // namespace mb
