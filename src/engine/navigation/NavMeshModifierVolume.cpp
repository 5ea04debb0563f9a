/*
 * Keeps a list of the enabled volumes and turns it into build sources on request. Enabling appends
 * a volume, disabling removes it, and an engine reset empties the list. Collect reads pose, size
 * and area afresh at each call, so later changes need another call.
 */
#include "engine/navigation/NavMeshModifierVolume.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {

const RegisterComponent<NavMeshModifierVolume> registration("NavMeshModifierVolume");

std::vector<NavMeshModifierVolume*>& Volumes() {
    static std::vector<NavMeshModifierVolume*> volumes;
    return volumes;
}

const bool resetHook = (Engine::OnReset([] { Volumes().clear(); }), true);

} // namespace

void NavMeshModifierVolume::OnEnable() {
    (void)resetHook;
    // Appending keeps the order of enabling: a volume disabled and enabled again moves to the end.
    Volumes().push_back(this);
}

void NavMeshModifierVolume::OnDisable() {
    std::erase(Volumes(), this);
}

std::vector<NavMeshBuildSource> NavMeshModifierVolume::Collect() {
    std::vector<NavMeshBuildSource> sources;
    for (const NavMeshModifierVolume* volume : Volumes()) {
        NavMeshBuildSource source;
        source.shape = NavMeshBuildSource::Shape::Volume;
        source.transform = volume->transform().localToWorld();
        source.size = volume->size;
        source.area = volume->area;
        sources.push_back(std::move(source));
    }
    return sources;
}

} // namespace mb
