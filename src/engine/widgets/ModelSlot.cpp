/*
 * Makes ModelSlot known as a component built on Widget; nothing else runs here.
 */
#include "engine/widgets/ModelSlot.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {

const RegisterComponent<ModelSlot, Widget> registration("ModelSlot");

} // namespace
} // namespace mb
