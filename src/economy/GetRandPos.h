#pragma once
#include "engine/core/Math.h"

namespace mb {

// A world point on a random usable field cell, moved up to one unit either way along the ground;
// the origin when the field has no usable cell yet.
Vec3 GetRandPos();

} // namespace mb
