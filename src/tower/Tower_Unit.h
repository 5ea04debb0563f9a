#pragma once
#include "economy/Unit.h"

namespace mb {

// A cat as it lives in the tower: a unit like any other, told apart by the list that holds it.
class Tower_Unit : public Unit {};

} // namespace mb
