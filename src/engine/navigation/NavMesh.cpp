/*
 * Keeps the registered navigation meshes and answers nearest-point and route queries from their
 * baked data. Registrations, area costs and the version live in one state behind S(), which an
 * engine reset replaces. Adding, removing or touching data raises the version, which agents
 * compare with their own copy to know when to snap and plan again.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshBaked.h"

#include <map>

namespace mb {
namespace {

struct State {
    std::map<NavMesh::Instance, NavMeshData> instances;
    NavMeshBaked::AreaCosts costs = [] {
        NavMeshBaked::AreaCosts costs;
        costs.fill(1);
        return costs;
    }();
    NavMesh::Instance last = 0;
    uint64_t version = 1;
};

State& S() {
    static State state;
    return state;
}

const bool resetHook = (Engine::OnReset([] { S() = State{}; }), true);

// Reaches distance sideways but at least SnapHeight up and down: a distance of 1 gives (1, 4, 1).
Vec3 Extents(float distance) {
    return {distance, std::max(distance, NavMesh::SnapHeight), distance};
}

} // namespace

NavMeshData::NavMeshData() : state_(std::make_shared<State>()) {}

std::vector<Vec3> NavMeshData::Triangles() const {
    return state_->baked ? state_->baked->Triangles() : std::vector<Vec3>{};
}
bool NavMeshData::IsEmpty() const {
    return !state_->baked || state_->baked->PolygonCount() == 0;
}
Bounds NavMeshData::bounds() const {
    return state_->bounds;
}
uint64_t NavMeshData::version() const {
    return state_->version;
}

NavMesh::Instance NavMesh::AddNavMeshData(const NavMeshData& data) {
    (void)resetHook;
    // Incremented before use, so the first id is 1 and 0 stays free for none.
    S().instances[++S().last] = data;
    Touch();
    return S().last;
}

void NavMesh::RemoveNavMeshData(Instance instance) {
    // An unknown or already removed id leaves the version alone, so no agent replans for it.
    if (S().instances.erase(instance) > 0) Touch();
}

uint64_t NavMesh::Version() {
    return S().version;
}

void NavMesh::Touch() {
    ++S().version;
}

bool NavMesh::SamplePosition(Vec3 point, NavMeshHit& hit, float maxDistance) {
    hit = {};
    for (const auto& [id, data] : S().instances) {
        Vec3 nearest;
        if (!data.state_->baked || !data.state_->baked->Nearest(point, Extents(maxDistance), nearest))
            continue;
        float distance = math::Distance(point, nearest);
        // The extents can reach past maxDistance: with 1, a point 3 above lies within them but is
        // refused here. On a tie the lower id stays.
        if (distance > maxDistance || (hit.hit && distance >= hit.distance)) continue;
        hit = {nearest, distance, true};
    }
    return hit.hit;
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path, float snapDistance) {
    path.ClearCorners();
    // The route stays on the mesh the start is nearest to.
    const NavMeshBaked* best = nullptr;
    float bestDistance = 0;
    for (const auto& [id, data] : S().instances) {
        Vec3 nearest;
        const NavMeshBaked* baked = data.state_->baked.get();
        if (!baked || !baked->Nearest(from, Extents(snapDistance), nearest)) continue;
        float distance = math::Distance(from, nearest);
        // Only the start picks the mesh; another mesh nearer to the end is not considered.
        if (!best || distance < bestDistance) {
            best = baked;
            bestDistance = distance;
        }
    }
    bool partial = false;
    if (!best || !best->FindPath(from, to, Extents(snapDistance), S().costs, path.corners_, partial)) {
        path.corners_.clear();
        return false;
    }
    path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

void NavMesh::SetAreaCost(int area, float cost) {
    (void)resetHook;
    // The version is not raised, so routes already planned stand until something else makes agents
    // replan.
    if (area >= 0 && area < NavMeshAreas::Count) S().costs[size_t(area)] = cost;
}

float NavMesh::GetAreaCost(int area) {
    return area >= 0 && area < NavMeshAreas::Count ? S().costs[size_t(area)] : 1.0f;
}

float NavMeshPath::Length() const {
    float length = 0;
    // Starts at the second corner, so a path with none or one has length 0.
    for (size_t i = 1; i < corners_.size(); ++i)
        length += math::Distance(corners_[i - 1], corners_[i]);
    return length;
}

} // namespace mb
