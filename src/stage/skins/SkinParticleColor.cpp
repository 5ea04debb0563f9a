/*
 * Registers the component by name; AddParticleChanges sorts its colours into the two effect lists.
 */
#include "stage/skins/SkinParticleColor.h"

#include "engine/core/ComponentType.h"
#include "engine/core/RefCodec.h"

namespace mb {
namespace {
const RegisterComponent<SkinParticleColor> registration("SkinParticleColor");
} // namespace
} // namespace mb
