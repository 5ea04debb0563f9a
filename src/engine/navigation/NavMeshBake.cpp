// Baking: the sources become triangles, each tile of the volume is voxelised, its walkable surface
// found and turned into polygons, and the tiles are joined into one mesh.
#include "engine/navigation/NavMeshBaked.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <algorithm>
#include <cstring>
#include <limits>

namespace mb {
namespace {

// Detour accepts at most six corners a polygon, so a larger value would make dtCreateNavMeshData
// fail.
constexpr int VertsPerPoly = 6;
// World units, turned into voxels by ConfigOf, whereas the simplification error below is handed
// over in voxels as it stands.
constexpr float MaxEdgeLength = 12.0f;
constexpr float MaxSimplificationError = 1.3f;
constexpr float DetailSampleVoxels = 6.0f;
constexpr float DetailMaxErrorVoxels = 1.0f;
constexpr int MergeRegionArea = 20;
constexpr unsigned short WalkableFlag = 1;
constexpr int MaxSearchNodes = 2048;
// Extra voxels round each tile so that its edges match its neighbours'.
constexpr int TileBorderPadding = 3;

// Twelve triangles of a box (corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2), wound so
// that their faces point outwards.
constexpr int BoxTriangles[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                     {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};

// Triangle i owns indices 3i to 3i + 2 of triangles and entry i of triangleBounds, a pairing that
// BuildTile relies on when it picks triangles by their bounds.
struct Soup {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<Bounds> triangleBounds;
    std::vector<unsigned char> areas;
};

// Triangles face the side from which their corners run clockwise; a mirroring transform turns them
// inside out, so their order is swapped back.
void AddTriangle(Soup& soup, Vec3 a, Vec3 b, Vec3 c, bool mirrored) {
    // Each triangle brings three vertices of its own, none shared. With 18 floats stored, which is
    // two triangles, base is 6 and the new corners are 6, 7 and 8.
    int base = int(soup.vertices.size() / 3);
    for (Vec3 v : {a, b, c})
        soup.vertices.insert(soup.vertices.end(), {v.x, v.y, v.z});
    if (mirrored)
        soup.triangles.insert(soup.triangles.end(), {base, base + 2, base + 1});
    else
        soup.triangles.insert(soup.triangles.end(), {base, base + 1, base + 2});
    soup.triangleBounds.push_back(
        Bounds::FromMinMax(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))));
}

// Brings all solid sources to world space once, so that the tiles can read the same soup and need
// no transforms.
Soup Triangulate(const std::vector<NavMeshBuildSource>& sources) {
    Soup soup;
    for (const NavMeshBuildSource& source : sources) {
        // Volumes add no geometry; MarkVolumes applies them to ground that is already voxelised.
        if (source.shape == NavMeshBuildSource::Shape::Volume) continue;
        auto world = [&](Vec3 local) { return Vec3(source.transform * Vec4(local, 1)); };
        // The determinant is negative when an odd number of axes is flipped: scale (-1, 1, 1)
        // gives -1 and has its triangles swapped, while (-1, 1, -1) gives 1 and keeps their order.
        bool mirrored = glm::determinant(Mat4(source.transform)) < 0;
        if (source.shape == NavMeshBuildSource::Shape::Box) {
            Vec3 corners[8];
            // Corner 5 is binary 101, so +x, -y, +z: for a box of size (2, 2, 2) that is (1, -1,
            // 1) before the transform. BoxTriangles depends on this numbering.
            for (int i = 0; i < 8; ++i)
                corners[i] =
                    world(source.size * 0.5f * Vec3((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1));
            for (const auto& t : BoxTriangles)
                AddTriangle(soup, corners[t[0]], corners[t[1]], corners[t[2]], mirrored);
            continue;
        }
        // An incomplete triple at the end is left out: seven indices give two triangles.
        for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
            auto at = [&](size_t k) {
                int index = source.indices[k];
                return index >= 0 && size_t(index) < source.vertices.size()
                           ? world(source.vertices[size_t(index)])
                           : Vec3(0);
            };
            AddTriangle(soup, at(i), at(i + 1), at(i + 2), mirrored);
        }
    }
    return soup;
}

// Owns the Recast objects of one tile, so that BuildTile can return at any step and whatever was
// allocated by then is freed. Objects not reached yet are null, which the free functions accept.
struct TileBuild {
    rcContext context{false};
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~TileBuild() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

rcConfig ConfigOf(const NavMeshBuildSettings& s, Bounds bounds) {
    rcConfig c{};
    c.cs = s.voxelSize;
    c.ch = s.voxelSize;
    c.walkableSlopeAngle = s.agentSlope;
    c.walkableHeight = int(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = int(std::floor(s.agentClimb / c.ch));
    c.walkableRadius = int(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = int(MaxEdgeLength / c.cs);
    c.maxSimplificationError = MaxSimplificationError;
    c.minRegionArea = int(s.minRegionArea);
    c.mergeRegionArea = MergeRegionArea;
    c.maxVertsPerPoly = VertsPerPoly;
    c.tileSize = std::max(s.tileSize, 8);
    c.borderSize = c.walkableRadius + TileBorderPadding;
    // The grid is the tile plus a border on both sides: by default the border is 3 + 3 = 6 voxels,
    // so the grid is 256 + 12 = 268 voxels each way.
    c.width = c.height = c.tileSize + c.borderSize * 2;
    c.detailSampleDist = c.cs * DetailSampleVoxels;
    c.detailSampleMaxError = c.ch * DetailMaxErrorVoxels;
    Vec3 low = bounds.min(), high = bounds.max();
    std::memcpy(c.bmin, &low.x, sizeof c.bmin);
    std::memcpy(c.bmax, &high.x, sizeof c.bmax);
    return c;
}

// The walkable ground inside each volume takes the volume's area: the ground under the volume's bottom
// face, placed by its pose, from the volume's lowest corner to its highest.
void MarkVolumes(rcContext& context, const std::vector<NavMeshBuildSource>& sources,
                 rcCompactHeightfield& compact) {
    // The corners go round the rectangle in order; taken crosswise they would not outline a convex
    // polygon.
    constexpr float Corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const NavMeshBuildSource& source : sources) {
        if (source.shape != NavMeshBuildSource::Shape::Volume || source.area == NavMeshAreas::Walkable)
            continue;
        // Takes corner signs of -1 or 1 and scales them by half the size: for size (4, 2, 6), the
        // signs (-1, -1, -1) give the local point (-2, -1, -3).
        auto world = [&](float x, float y, float z) {
            return Vec3(source.transform * Vec4(source.size * 0.5f * Vec3(x, y, z), 1));
        };
        float footprint[4 * 3];
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (int i = 0; i < 4; ++i) {
            const Vec3 bottom = world(Corners[i][0], -1, Corners[i][1]);
            const Vec3 top = world(Corners[i][0], 1, Corners[i][1]);
            std::memcpy(&footprint[i * 3], &bottom.x, sizeof(float) * 3);
            // Top and bottom corners both count, since a tilted volume may have its lowest or
            // highest point on either face.
            low = std::min({low, bottom.y, top.y});
            high = std::max({high, bottom.y, top.y});
        }
        // Where volumes overlap, the later source wins, as each call overwrites the area of the
        // walkable ground it covers.
        rcMarkConvexPolyArea(&context, footprint, 4, low, high, NavMeshBaked::MeshArea(source.area), compact);
    }
}

// One tile's mesh data for Detour, or empty when nothing walkable lies in it.
std::vector<unsigned char> BuildTile(const Soup& soup, const std::vector<NavMeshBuildSource>& sources,
                                     rcConfig c, int tx, int ty) {
    // c is this tile's own copy, so the shifts start from the bake's bounds each time. With the
    // defaults and a low x of 0, tile 1 covers about 42.7 to 85.4 and is padded by 1.0 on both
    // sides, to about 41.7 and 86.4. The height range is the same for every tile.
    float tileWorld = float(c.tileSize) * c.cs, pad = float(c.borderSize) * c.cs;
    c.bmin[0] += float(tx) * tileWorld - pad;
    c.bmin[2] += float(ty) * tileWorld - pad;
    c.bmax[0] = c.bmin[0] + tileWorld + 2 * pad;
    c.bmax[2] = c.bmin[2] + tileWorld + 2 * pad;
    Bounds tile = Bounds::FromMinMax({c.bmin[0], c.bmin[1], c.bmin[2]}, {c.bmax[0], c.bmax[1], c.bmax[2]});

    // Only the triangles are picked out; their indices still refer to the whole soup's vertices,
    // which is why the full vertex list is passed on below.
    std::vector<int> inside;
    for (size_t i = 0; i < soup.triangleBounds.size(); ++i)
        if (soup.triangleBounds[i].Intersects(tile))
            inside.insert(inside.end(), &soup.triangles[i * 3], &soup.triangles[i * 3] + 3);
    if (inside.empty()) return {};

    TileBuild b;
    int count = int(inside.size() / 3), vertexCount = int(soup.vertices.size() / 3);
    std::vector<unsigned char> areas(size_t(count), 0);
    b.solid = rcAllocHeightfield();
    if (!rcCreateHeightfield(&b.context, *b.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return {};
    // Triangles that are too steep keep area 0 but are rasterised all the same, so they still
    // block the way and take up headroom.
    rcMarkWalkableTriangles(&b.context, c.walkableSlopeAngle, soup.vertices.data(), vertexCount,
                            inside.data(), count, areas.data());
    if (!rcRasterizeTriangles(&b.context, soup.vertices.data(), vertexCount, inside.data(), areas.data(),
                              count, *b.solid, c.walkableClimb))
        return {};
    // This filter can make low obstacles walkable, so it runs first and the ledge and headroom
    // filters then judge those spans too.
    rcFilterLowHangingWalkableObstacles(&b.context, c.walkableClimb, *b.solid);
    rcFilterLedgeSpans(&b.context, c.walkableHeight, c.walkableClimb, *b.solid);
    rcFilterWalkableLowHeightSpans(&b.context, c.walkableHeight, *b.solid);
    b.compact = rcAllocCompactHeightfield();
    if (!rcBuildCompactHeightfield(&b.context, c.walkableHeight, c.walkableClimb, *b.solid, *b.compact))
        return {};
    // Pulls the walkable edge in by the agent's radius, so that a route can be followed by the
    // agent's centre without its body entering a wall.
    if (!rcErodeWalkableArea(&b.context, c.walkableRadius, *b.compact)) return {};
    // After the erosion, because marking passes over unwalkable ground and so cannot reopen what
    // was taken away; before the regions, because a region does not span two areas and the
    // polygons take their area from it.
    MarkVolumes(b.context, sources, *b.compact);
    if (!rcBuildDistanceField(&b.context, *b.compact)) return {};
    if (!rcBuildRegions(&b.context, *b.compact, c.borderSize, c.minRegionArea, c.mergeRegionArea)) return {};
    b.contours = rcAllocContourSet();
    if (!rcBuildContours(&b.context, *b.compact, c.maxSimplificationError, c.maxEdgeLen, *b.contours))
        return {};
    // A tile whose ground was all filtered or eroded away ends here, and Bake leaves its slot in
    // the mesh empty.
    if (b.contours->nconts == 0) return {};
    b.polys = rcAllocPolyMesh();
    if (!rcBuildPolyMesh(&b.context, *b.contours, c.maxVertsPerPoly, *b.polys)) return {};
    b.detail = rcAllocPolyMeshDetail();
    if (!rcBuildPolyMeshDetail(&b.context, *b.polys, *b.compact, c.detailSampleDist, c.detailSampleMaxError,
                               *b.detail))
        return {};
    if (b.polys->npolys == 0) return {};
    // Detour's query filter passes over polygons with no flags set, so without this no search
    // would find any ground.
    for (int i = 0; i < b.polys->npolys; ++i)
        if (b.polys->areas[i] != RC_NULL_AREA) b.polys->flags[i] = WalkableFlag;

    dtNavMeshCreateParams p{};
    p.verts = b.polys->verts;
    p.vertCount = b.polys->nverts;
    p.polys = b.polys->polys;
    p.polyAreas = b.polys->areas;
    p.polyFlags = b.polys->flags;
    p.polyCount = b.polys->npolys;
    p.nvp = b.polys->nvp;
    p.detailMeshes = b.detail->meshes;
    p.detailVerts = b.detail->verts;
    p.detailVertsCount = b.detail->nverts;
    p.detailTris = b.detail->tris;
    p.detailTriCount = b.detail->ntris;
    // Goes back to world units from the rounded voxel counts, so the tile records what was really
    // used: 12 voxels of 0.1667 are 2.0004, not the 2.0 asked for.
    p.walkableHeight = float(c.walkableHeight) * c.ch;
    p.walkableRadius = float(c.walkableRadius) * c.cs;
    p.walkableClimb = float(c.walkableClimb) * c.ch;
    p.tileX = tx;
    p.tileY = ty;
    // These bounds no longer include the border, which Recast took off when it built the contours,
    // so neighbouring tiles meet edge to edge.
    rcVcopy(p.bmin, b.polys->bmin);
    rcVcopy(p.bmax, b.polys->bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return {};
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

// The smallest number of bits, at least one, that can number this many tiles: 2 tiles need 1 bit,
// 5 need 3 and 9 need 4.
int TileBits(int tiles) {
    int bits = 1;
    while ((1 << bits) < tiles)
        ++bits;
    return bits;
}

} // namespace

std::shared_ptr<NavMeshBaked> NavMeshBaked::Bake(const NavMeshBuildSettings& settings,
                                                 const std::vector<NavMeshBuildSource>& sources,
                                                 Bounds bounds, const std::atomic<bool>& cancelled) {
    rcConfig config = ConfigOf(settings, bounds);
    Soup soup = Triangulate(sources);
    float tileWorld = float(config.tileSize) * config.cs;
    // Part of a tile counts as a whole one: with default tiles of about 42.7 units, a side of 100
    // units needs 3. Flat bounds still get one tile.
    int tilesX = std::max(1, int(std::ceil(bounds.size.x / tileWorld)));
    int tilesY = std::max(1, int(std::ceil(bounds.size.z / tileWorld)));
    // Tile and polygon numbers share 22 bits of a polygon reference. Nine tiles take 4 bits,
    // leaving 18, or 262144 polygons a tile; at the limit of 14 bits, 8 are left, or 256 polygons.
    int tileBits = std::min(TileBits(tilesX * tilesY), 14);

    std::shared_ptr<NavMeshBaked> baked(new NavMeshBaked());
    baked->mesh_ = dtAllocNavMesh();
    baked->query_ = dtAllocNavMeshQuery();
    dtNavMeshParams params{};
    rcVcopy(params.orig, config.bmin);
    params.tileWidth = params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    if (dtStatusFailed(baked->mesh_->init(&params))) return nullptr;
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < tilesX; ++tx) {
            // Checked between tiles only, so a cancelled bake still finishes the tile it is on.
            if (cancelled) return nullptr;
            std::vector<unsigned char> tile = BuildTile(soup, sources, config, tx, ty);
            if (tile.empty()) continue;
            // The mesh frees its tiles with Detour's own allocator, so the data is copied out of
            // the vector. It belongs to the mesh once addTile succeeds; until then it must be
            // freed here.
            auto* data = static_cast<unsigned char*>(dtAlloc(int(tile.size()), DT_ALLOC_PERM));
            std::memcpy(data, tile.data(), tile.size());
            if (dtStatusFailed(baked->mesh_->addTile(data, int(tile.size()), DT_TILE_FREE_DATA, 0, nullptr)))
                dtFree(data);
        }
    // The node count limits each search: one that runs out of nodes gives the best partial route
    // it has.
    if (dtStatusFailed(baked->query_->init(baked->mesh_, MaxSearchNodes))) return nullptr;
    return baked;
}

unsigned char NavMeshBaked::MeshArea(int area) {
    // Walkable ground keeps the mesh's own walkable id; the others are numbered below it.
    return area == NavMeshAreas::Walkable ? RC_WALKABLE_AREA : (unsigned char)(area);
}

// The query points into the mesh, so it goes first. Both may still be null or half set up when
// Bake gave up early.
NavMeshBaked::~NavMeshBaked() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

} // namespace mb
