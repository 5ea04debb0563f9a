#pragma once
#include "engine/core/Math.h"

namespace mb {

// Where things that cross the sky pass: the point at a height above the ground in the middle of the
// view. Passes start a distance before it and fly through it.
class FlightPath {
public:
    static Vec3 ViewCentreAt(float height);
    // The start of a pass along `way` that crosses the middle of the view at that height.
    static Vec3 PassStart(float height, Vec3 way, float before) {
        return ViewCentreAt(height) - way * before;
    }
};

} // namespace mb
