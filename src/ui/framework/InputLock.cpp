#include "ui/framework/InputLock.h"

#include "engine/widgets/WidgetTree.h"

namespace mb {
namespace {

constexpr unsigned NoLayer = 0, AllLayers = ~0u;

} // namespace

void InputLock::DisableInput(bool on) {
    WidgetTree::SetEventMask(on ? NoLayer : AllLayers);
}

bool InputLock::IsDisabled() {
    return WidgetTree::EventMask() == NoLayer;
}

} // namespace mb
