/*
 * Registers the component by name; it holds references and no behaviour.
 */
#include "stage/living/Balloon.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {
const RegisterComponent<Balloon> registration("Balloon");
} // namespace
} // namespace mb
