/*
 * Keeps a list of the enabled tags and turns each into at most one build source. Collect walks the
 * list twice, first for drawn meshes and then for boxes, and the tests of the two passes exclude
 * each other. The geometry is copied into the source, so a later change to an object needs a new
 * Collect.
 */
#include "engine/navigation/NavMeshSourceTag.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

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
    // A marked object without a box is walked on as it is drawn: its own mesh, by its pose.
    for (NavMeshSourceTag* tag : Tags()) {
        // Even a disabled collider keeps the object out of this pass, so switching the collider
        // off does not make the drawn mesh walkable instead.
        if (tag->GetComponent<BoxCollider>() || tag->HasBox()) continue;
        auto* drawn = tag->GetComponent<MeshRenderer>();
        const Mesh* mesh = drawn ? drawn->mesh().get() : nullptr;
        if (!mesh || mesh->TriangleCount() == 0) continue;
        NavMeshBuildSource source;
        source.shape = NavMeshBuildSource::Shape::Mesh;
        source.transform = tag->transform().localToWorld();
        source.vertices.reserve(mesh->Vertices().size());
        for (const Vertex& corner : mesh->Vertices())
            source.vertices.push_back(corner.position);
        source.indices.assign(mesh->Indices().begin(), mesh->Indices().end());
        source.area = tag->area;
        sources.push_back(std::move(source));
    }
    for (NavMeshSourceTag* tag : Tags()) {
        auto* box = tag->GetComponent<BoxCollider>();
        // A collider, when there is one, decides alone: disabled, it yields no source even if
        // `box` is set. Only without a collider does HasBox count, and it needs all three sides
        // above zero.
        if (box ? !box->enabled() : !tag->HasBox()) continue;
        NavMeshBuildSource source;
        source.shape = NavMeshBuildSource::Shape::Box;
        source.transform = tag->transform().localToWorld();
        source.size = box ? box->size : tag->box;
        source.area = tag->area;
        sources.push_back(std::move(source));
    }
    return sources;
}

} // namespace mb
