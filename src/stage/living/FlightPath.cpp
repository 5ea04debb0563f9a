#include "stage/living/FlightPath.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace mb {
namespace {
// A camera looking almost level meets no height ahead.
constexpr float Grazing = 1e-4f;
} // namespace

Vec3 FlightPath::ViewCentreAt(float height) {
    Camera* camera = Camera::main();
    if (!camera) return Vec3(0, height, 0);
    const Vec3 from = camera->transform().position();
    const Vec3 along = camera->transform().forward();
    if (std::abs(along.y) < Grazing) return Vec3(from.x, height, from.z);
    // Above the ground in the middle of the view, so that what drops lands there.
    const Vec3 ground = from + along * (-from.y / along.y);
    return Vec3(ground.x, height, ground.z);
}

} // namespace mb
