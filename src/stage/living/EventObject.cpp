/*
 * Registers the EventObject component under its name during static initialisation.
 */
#include "stage/living/EventObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {
const RegisterComponent<EventObject> registration("EventObject");
} // namespace
} // namespace mb
