/*
 * Input is locked by emptying the main camera's event mask; locks are not counted, so one release
 * ends them all.
 */
#include "ui/framework/InputLock.h"

#include "engine/widgets/UiCamera.h"

namespace mb {

void InputLock::DisableInput(bool on) {
    UiCamera::Main().eventMask = on ? UiCamera::NoLayer : UiCamera::AllLayers;
}

bool InputLock::IsDisabled() {
    return UiCamera::Main().eventMask == UiCamera::NoLayer;
}

} // namespace mb
