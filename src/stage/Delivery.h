#pragma once
#include "economy/Unit.h"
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
    // The events of the rest clips while a cat rests.
    static void Impact_Rest(const std::shared_ptr<Unit>& unit, int value);

private:
    // Ends a delivery that cannot go on: the cat runs back and works again.
    static void GiveUp(const std::shared_ptr<Unit>& unit);
};

} // namespace mb
