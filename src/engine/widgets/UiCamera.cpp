/*
 * Holds the one canvas camera and puts its masks back to their defaults on an engine reset.
 */
#include "engine/widgets/UiCamera.h"

#include "engine/core/Engine.h"

namespace mb {
namespace {

UiCamera camera;
const bool resetHook = (Engine::OnReset([] { camera = UiCamera{}; }), true);

} // namespace

UiCamera& UiCamera::Main() {
    (void)resetHook;
    return camera;
}

} // namespace mb
