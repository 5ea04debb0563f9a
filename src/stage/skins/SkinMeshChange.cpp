/*
 * Registers the component by name; AddMeshChanges turns its fields into Mesh_Change entries.
 */
#include "stage/skins/SkinMeshChange.h"

#include "engine/core/ComponentType.h"
#include "engine/core/RefCodec.h"

namespace mb {
namespace {
const RegisterComponent<SkinMeshChange> registration("SkinMeshChange");
} // namespace
} // namespace mb
