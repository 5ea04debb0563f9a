#include "engine/navigation/NavMeshSourceTag.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace mb {
namespace {

const RegisterComponent<NavMeshSourceTag> registration("NavMeshSourceTag");

std::vector<NavMeshSourceTag*>& Tags() {
    static std::vector<NavMeshSourceTag*> tags;
    return tags;
}

const bool resetHook = (Engine::OnReset([] { Tags().clear(); }), true);

} // namespace

void NavMeshSourceTag::OnEnable() {
    (void)resetHook;
    Tags().push_back(this);
}

void NavMeshSourceTag::OnDisable() {
    std::erase(Tags(), this);
}

std::vector<NavMeshBuildSource> NavMeshSourceTag::Collect() {
    std::vector<NavMeshBuildSource> sources;
    // PENDING(MeshCollider): add each marked object's mesh collider, with its shared mesh and the
    // object's local-to-world matrix, before the boxes.
    for (NavMeshSourceTag* tag : Tags()) {
        auto* box = tag->GetComponent<BoxCollider>();
        if (!box || !box->enabled()) continue;
        NavMeshBuildSource source;
        source.shape = NavMeshBuildSource::Shape::Box;
        source.transform = tag->transform().localToWorld();
        source.size = box->size;
        source.area = tag->area;
        sources.push_back(std::move(source));
    }
    return sources;
}

} // namespace mb
