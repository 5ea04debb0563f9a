/*
 * Registers the component by name; its fields become Change_Parent entries in SkinObjects::Of.
 */
#include "stage/skins/SkinChangeParent.h"

#include "engine/core/ComponentType.h"
#include "engine/core/RefCodec.h"

namespace mb {
namespace {
const RegisterComponent<SkinChangeParent> registration("SkinChangeParent");
} // namespace
} // namespace mb
