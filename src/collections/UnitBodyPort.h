#pragma once
#include "engine/core/Port.h"

namespace mb {

class Unit;

// What the cat rules ask of the world owner that built a cat's body (the stage's or the tower's,
// whichever lives): take every piece of equipment off the body and build it again for its new
// type. The saved slots are the rules' own business. With no world attached nothing is drawn.
class UnitBodyPort : public Port<UnitBodyPort> {
public:
    virtual void UnEquipAndRefreshBody(Unit& unit) {}
};

} // namespace mb
