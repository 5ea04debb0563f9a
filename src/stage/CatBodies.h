#pragma once
#include "economy/Unit.h"
#include "engine/core/MethodGroup.h"

#include <memory>

namespace mb {

// The world owner's service on cat bodies: taking a cat's body out of the town while its record
// and its unit stay.
class CatBodies : public MethodGroup<CatBodies> {
public:
    // Stops the cat's moves, frees the rest work it sits on, and removes its pet, accessory, body
    // and shadow. Nothing for no unit.
    static void DeleteUnitBody(const std::shared_ptr<Unit>& unit);
};

} // namespace mb
