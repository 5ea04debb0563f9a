/*
 * Compares the parent's local position with the one kept from the frame before; parallel vectors,
 * and so a parent at rest, give no turn.
 */
#include "stage/effects/Momentum.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace mb {
namespace {
const RegisterComponent<Momentum> registration("Momentum");
} // namespace

void Momentum::Update() {
    GameObject* parent = transform().parent();
    if (!parent) return;
    Vec3 now = parent->localPosition();
    // last_ begins at zero, so the first frame's product is zero too.
    Vec3 turn = glm::cross(last_, now);
    transform().Rotate(turn * Time::deltaTime() * Swing);
    last_ = now;
}

} // namespace mb
