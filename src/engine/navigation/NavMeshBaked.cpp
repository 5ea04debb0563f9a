/*
 * Answers questions about a finished mesh: the nearest point, a route between two points, and the
 * triangles and polygon count for whoever wants to see it. Nearest and FindPath both go through
 * NearestPoly, which remembers its answers in a fixed table of slots. Since the mesh does not
 * change after its bake, a remembered answer stays right for as long as the object lives. The
 * table and the query's working memory are written even by const methods and have no lock, so one
 * object must not be queried from two threads at once.
 */
#include "engine/navigation/NavMeshBaked.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstring>

namespace mb {
namespace {

constexpr int MaxPathPolys = 512;
constexpr int MaxCorners = 512;
// Enough slots for every cat's spot and every place's door in the largest town to keep its own.
constexpr size_t NearestSlots = 1024;

const float* F(const Vec3& v) {
    return &v.x;
}

size_t SlotOf(Vec3 point, Vec3 extents) {
    size_t hash = 0;
    for (float f : {point.x, point.y, point.z, extents.x, extents.y, extents.z}) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        hash = (hash ^ bits) * 0x9E3779B97F4A7C15ull;
    }
    // The multiplication carries its mixing upwards, so the slot is taken from the high half of
    // the hash.
    return (hash >> 32) % NearestSlots;
}

} // namespace

uint64_t NavMeshBaked::NearestPoly(Vec3 point, Vec3 extents, Vec3& nearest) const {
    if (answers_.empty()) answers_.resize(NearestSlots);
    NearestAnswer& answer = answers_[SlotOf(point, extents)];
    // The full question is compared, because different ones can share a slot. An unused slot has
    // extents of -1, which no real box matches. Misses are remembered as well, with poly 0.
    if (answer.point == point && answer.extents == extents) {
        nearest = answer.nearest;
        return answer.poly;
    }
    // The nearest polygon depends on the filter's flags alone, never on the areas' costs.
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    Vec3 found(0);
    if (dtStatusFailed(query_->findNearestPoly(F(point), F(extents), &filter, &ref, &found.x))) ref = 0;
    answer = {.point = point, .extents = extents, .nearest = found, .poly = ref};
    // Written on a miss too, so callers must go by the returned reference and not by the point.
    nearest = found;
    return ref;
}

bool NavMeshBaked::Nearest(Vec3 point, Vec3 extents, Vec3& nearest) const {
    return NearestPoly(point, extents, nearest) != 0;
}

bool NavMeshBaked::FindPath(Vec3 start, Vec3 end, Vec3 extents, const AreaCosts& costs,
                            std::vector<Vec3>& corners, bool& partial) const {
    dtQueryFilter filter;
    // Costs are set under the mesh's ids: area 3 stays 3, but area 0 goes to Recast's walkable id,
    // 63, which lies above all 32 of ours.
    for (int area = 0; area < NavMeshAreas::Count; ++area)
        filter.setAreaCost(MeshArea(area), costs[size_t(area)]);
    Vec3 a, b;
    const auto from = dtPolyRef(NearestPoly(start, extents, a));
    if (!from) return false;
    const auto to = dtPolyRef(NearestPoly(end, extents, b));
    if (!to) return false;
    dtPolyRef path[MaxPathPolys];
    int count = 0;
    dtStatus status = query_->findPath(from, to, F(a), F(b), &filter, path, &count, MaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // A route longer than MaxPathPolys is cut off after its first 512 polygons, so its last one is
    // not the target's and it counts as partial as well.
    partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || path[count - 1] != to;
    // A partial route ends at the point of its last polygon nearest the target.
    if (path[count - 1] != to) query_->closestPointOnPoly(path[count - 1], F(b), &b.x, nullptr);
    float straight[MaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(F(a), F(b), path, count, straight, nullptr, nullptr,
                                                &cornerCount, MaxCorners)))
        return false;
    // Cleared only now, so a search that fails above leaves the caller's old corners alone.
    corners.clear();
    for (int i = 0; i < cornerCount; ++i)
        corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return !corners.empty();
}

std::vector<Vec3> NavMeshBaked::Triangles() const {
    std::vector<Vec3> out;
    const dtNavMesh& mesh = *mesh_;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // Slots that hold no tile have no header.
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (int k = 0; k < detail.triCount; ++k) {
                const unsigned char* tri = &tile->detailTris[(detail.triBase + unsigned(k)) * 4];
                for (int j = 0; j < 3; ++j) {
                    // Indices below vertCount mean the polygon's own corners and the rest its
                    // extra detail vertices: in a polygon of 5 corners, index 6 is detail vertex
                    // vertBase + 1. Each triangle takes four bytes, three indices and one of
                    // flags, hence the step of 4 above.
                    const float* v =
                        tri[j] < poly.vertCount
                            ? &tile->verts[poly.verts[tri[j]] * 3]
                            : &tile->detailVerts[(detail.vertBase + tri[j] - poly.vertCount) * 3];
                    out.emplace_back(v[0], v[1], v[2]);
                }
            }
        }
    }
    return out;
}

int NavMeshBaked::PolygonCount() const {
    int count = 0;
    const dtNavMesh& mesh = *mesh_;
    for (int t = 0; t < mesh.getMaxTiles(); ++t)
        if (const dtMeshTile* tile = mesh.getTile(t); tile && tile->header) count += tile->header->polyCount;
    return count;
}

} // namespace mb
