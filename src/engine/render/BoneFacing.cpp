#include "engine/render/BoneFacing.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/LookShaders.h"
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace mb {
namespace {

// A triangle is left out when turned away by more than this share of its whole turn (the cosine of
// its normal with the way the camera looks, about 7 degrees past edge on), and a list holds while no
// bone turns by more than 4 degrees. The list is made for the pose itself, so its margin is narrower
// than a still mesh's, which must hold through a squash.
constexpr float TurnedAway = 0.12f;
const float HoldingTurn = std::cos(glm::radians(4.0f));
// The hull grows from the surface by the outline's width, which may turn a small triangle round: it
// keeps the still list's wider margin (about 14 degrees past edge on).
constexpr float HullTurnedAway = 0.25f;
// Directions are kept in a byte a component: a triangle is left out only past their rounding too.
constexpr float Rounding = 0.02f;
constexpr float ByteScale = 127.0f;
// Hull corners below this height may be pressed onto the ground; a list holds while no bone's
// height moves by more than this share of it.
constexpr float GroundReach = 0.05f;
constexpr float HoldingHeight = 0.02f;
// Meshes this small, and lists that keep nearly all, are not worth a list of their own.
constexpr int FewestTriangles = 64;
constexpr float WorthLeaving = 0.1f;
constexpr float OnTheHull = 0.25f;
constexpr float NoArea = 1e-12f;
// An owner not drawn for this many frames lets go of its list and its share of the mesh's triangles:
// 3 s of the fixed step, as long as an undrawn mesh keeps its corners. Longer, the bodies that walked
// out of view lately held as much again as those in it.
constexpr int64_t UnusedFrames = 90;
constexpr int16_t AcrossBones = -1;
// A corner naming a bone past the look's program's slots is not placed by its own, so its triangles
// are all sent.
constexpr size_t MostBones = look_glsl::BoneSlots;

using Packed = std::array<int8_t, 3>;

Packed Pack(Vec3 direction) {
    const float length = std::sqrt(glm::dot(direction, direction));
    if (length < NoArea) return {0, 0, 0};
    direction /= length;
    return {int8_t(std::lround(direction.x * ByteScale)), int8_t(std::lround(direction.y * ByteScale)),
            int8_t(std::lround(direction.z * ByteScale))};
}

// What a triangle needs for the test, worked out once a mesh. A mesh keeps one of these a triangle
// for as long as a body wearing it was drawn lately, so it holds only what its side needs.
struct Triangle {
    int16_t bone = AcrossBones;
    bool hull = false;
    Packed normal{};
    struct Hull {
        // The hull's corners grow along these.
        std::array<Packed, 3> grows;
        // A ball round the corners, to tell whether the triangle may reach the ground.
        Vec3 middle;
        float reach;
    };
    struct Surface {
        // How the normal turns as the surface swells by s along its corners' normals: it is then
        // normal + s * swell + s * s * swellSquared, all in the normal's own length.
        Vec3 swell, swellSquared;
    };
    union {
        Hull onHull;
        Surface onSurface;
    };
    Triangle() : onSurface{Vec3(0), Vec3(0)} {}
};

// A mesh's triangles as the test needs them, shared by every body wearing the mesh.
struct Shape {
    // The mesh it was made from: another mesh may come to stand at the same address.
    std::weak_ptr<Mesh> mesh;
    unsigned revision = 0;
    std::vector<Triangle> triangles;
    // The corners of each triangle in turn, in 16 bits when the mesh's corners all fit.
    std::vector<uint16_t> narrowIndices;
    std::vector<uint32_t> wideIndices;
    bool shortIndices = true;
    // One more than the highest bone a corner names.
    size_t bones = 0;
};

struct Owner {
    std::weak_ptr<Mesh> mesh;
    std::shared_ptr<Shape> shape;
    // The camera's direction in each bone's space, whether the bone mirrors what it carries (the card
    // then culls the other winding), and the world's height as a plane in the bone's space (up, then
    // the height of its origin), when made.
    std::vector<Vec3> directions;
    std::vector<bool> mirrored;
    std::vector<Vec4> heights;
    // How far the surface swells along its corners' normals, which turns a small triangle another way
    // than its bone does.
    float swell = 0;
    unsigned buffer = 0, generation = 0;
    // The list's triangles, the outline hull's last.
    int triangles = 0, hullTriangles = 0;
    bool whole = false, built = false;
    int64_t lastFrame = 0;
};

struct State {
    std::unordered_map<const Mesh*, std::weak_ptr<Shape>> shapes;
    std::unordered_map<const void*, Owner> owners;
    int64_t prunedAt = 0;
    bool sendWhole = false;
};

// Never destroyed: renderers let go of their lists as they go, some of them after the statics.
State& S() {
    static State* state = new State;
    return *state;
}

void LetGo(Owner& owner) {
    if (owner.buffer && Graphics::IsCurrent(owner.generation)) glDeleteBuffers(1, &owner.buffer);
    owner.buffer = 0;
}

const bool resetHook = [] {
    Engine::OnReset([] {
        for (auto& [key, owner] : S().owners)
            LetGo(owner);
        S() = State{};
    });
    return true;
}();

std::shared_ptr<Shape> MakeShape(const std::shared_ptr<Mesh>& mesh) {
    auto shape = std::make_shared<Shape>();
    shape->mesh = mesh;
    shape->revision = mesh->revision();
    std::vector<Vertex> corners;
    std::vector<uint32_t> indices;
    mesh->CopyCorners(corners, indices);
    shape->shortIndices = corners.size() <= size_t(std::numeric_limits<uint16_t>::max()) + 1;
    auto boneOf = [](const Vertex& v) { return int16_t(v.params.w + 0.5f); };
    for (const Vertex& v : corners)
        shape->bones = std::max(shape->bones, size_t(std::max<int16_t>(0, boneOf(v))) + 1);
    shape->triangles.reserve(indices.size() / 3);
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vertex* v[3] = {&corners[indices[t]], &corners[indices[t + 1]], &corners[indices[t + 2]]};
        Triangle triangle;
        const int16_t bone = boneOf(*v[0]);
        if (bone >= 0 && boneOf(*v[1]) == bone && boneOf(*v[2]) == bone) triangle.bone = bone;
        triangle.hull = glm::dot(v[0]->hull, v[0]->hull) > OnTheHull;
        // The triangle's own normal, the way its corners wind: the side the camera must see.
        const Vec3 edge1 = v[1]->position - v[0]->position, edge2 = v[2]->position - v[0]->position;
        const Vec3 normal = glm::cross(edge1, edge2);
        triangle.normal = Pack(normal);
        const float length = std::sqrt(glm::dot(normal, normal));
        if (triangle.hull) {
            Triangle::Hull& hull = triangle.onHull = {};
            for (int k = 0; k < 3; ++k)
                hull.grows[size_t(k)] = Pack(v[k]->hull);
            hull.middle = (v[0]->position + v[1]->position + v[2]->position) / 3.0f;
            hull.reach = 0;
            for (const Vertex* corner : v)
                hull.reach = std::max(hull.reach, glm::length(corner->position - hull.middle));
        } else if (length >= NoArea) {
            const Vec3 turn1 = v[1]->normal - v[0]->normal, turn2 = v[2]->normal - v[0]->normal;
            triangle.onSurface.swell = (glm::cross(edge1, turn2) + glm::cross(turn1, edge2)) / length;
            triangle.onSurface.swellSquared = glm::cross(turn1, turn2) / length;
        }
        shape->triangles.push_back(triangle);
    }
    if (shape->shortIndices)
        shape->narrowIndices.assign(indices.begin(), indices.end());
    else
        shape->wideIndices = std::move(indices);
    return shape;
}

std::shared_ptr<Shape> ShapeOf(const std::shared_ptr<Mesh>& mesh) {
    std::weak_ptr<Shape>& kept = S().shapes[mesh.get()];
    std::shared_ptr<Shape> shape = kept.lock();
    if (!shape || shape->mesh.lock() != mesh || shape->revision != mesh->revision()) {
        shape = MakeShape(mesh);
        kept = shape;
    }
    return shape;
}

// Owners not drawn for a while let go, and with the last of them a mesh's triangles.
void Prune() {
    State& s = S();
    const int64_t now = Time::frameCount();
    if (now - s.prunedAt < UnusedFrames) return;
    s.prunedAt = now;
    for (auto it = s.owners.begin(); it != s.owners.end();) {
        if (now - it->second.lastFrame > UnusedFrames) {
            LetGo(it->second);
            it = s.owners.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(s.shapes, [](const auto& entry) { return entry.second.expired(); });
}

bool Holds(const Owner& owner, const std::vector<Vec3>& directions, const std::vector<bool>& mirrored,
           const std::vector<Vec4>& heights) {
    if (!owner.built || owner.directions.size() != directions.size() || owner.mirrored != mirrored)
        return false;
    if (!owner.whole && !Graphics::IsCurrent(owner.generation)) return false;
    for (size_t b = 0; b < directions.size(); ++b)
        if (glm::dot(directions[b], owner.directions[b]) < HoldingTurn ||
            glm::length(heights[b] - owner.heights[b]) > HoldingHeight)
            return false;
    return true;
}

Vec3 Unpack(const Packed& packed) {
    return Vec3(packed[0], packed[1], packed[2]) / ByteScale;
}

// Whether a direction kept in bytes points towards the camera (against the way it looks) by more
// than the margin and its rounding.
bool Towards(const Packed& packed, Vec3 look) {
    return glm::dot(Unpack(packed), look) < -(HullTurnedAway + Rounding);
}

bool Kept(const Triangle& triangle, const Owner& owner) {
    const size_t bone = size_t(triangle.bone);
    if (triangle.bone < 0 || bone >= owner.directions.size()) return true;

    const Vec3 look = owner.directions[bone];
    if (triangle.hull) {
        // Hull corners pressed onto the ground turn the hull round there.
        const Vec4 height = owner.heights[bone];
        const Vec3 up(height);
        if (glm::dot(up, triangle.onHull.middle) + height.w - glm::length(up) * triangle.onHull.reach <
            GroundReach)
            return true;
    }
    // The way its corners wind, the triangle may show unless it is turned well away.
    Vec3 normal = Unpack(triangle.normal);
    if (owner.swell != 0 && !triangle.hull) {
        const Triangle::Surface& surface = triangle.onSurface;
        normal += owner.swell * surface.swell + owner.swell * owner.swell * surface.swellSquared;
        normal /= std::max(NoArea, std::sqrt(glm::dot(normal, normal)));
    }
    const float away = glm::dot(normal, look) * (owner.mirrored[bone] ? -1.0f : 1.0f);
    if (away <= (triangle.hull ? HullTurnedAway : TurnedAway) + Rounding) return true;
    // The hull grows along the normals welded across seams, which may turn a small triangle
    // round: it is left out only where all three of them face the camera too.
    if (triangle.hull)
        for (const Packed& grows : triangle.onHull.grows)
            if (!Towards(grows, look)) return true;
    return false;
}

// The kept triangles' corners, the outline hull's last, so that the surface and the hull may each be
// drawn alone.
template <typename Index>
std::vector<Index> KeptCorners(const Owner& owner, const Shape& shape, const std::vector<Index>& indices,
                               int& hullTriangles) {
    std::vector<Index> kept, keptHull;
    kept.reserve(indices.size());
    for (size_t t = 0; t < shape.triangles.size(); ++t)
        if (Kept(shape.triangles[t], owner)) {
            std::vector<Index>& into = shape.triangles[t].hull ? keptHull : kept;
            into.insert(into.end(), indices.begin() + ptrdiff_t(3 * t),
                        indices.begin() + ptrdiff_t(3 * t + 3));
        }
    hullTriangles = int(keptHull.size() / 3);
    kept.insert(kept.end(), keptHull.begin(), keptHull.end());
    return kept;
}

template <typename Index>
void Send(Owner& owner, const Shape& shape, const std::vector<Index>& indices) {
    const std::vector<Index> kept = KeptCorners(owner, shape, indices, owner.hullTriangles);
    owner.whole = float(indices.size() - kept.size()) < WorthLeaving * float(indices.size());
    if (owner.whole) return;
    owner.triangles = int(kept.size() / 3);
    if (!owner.buffer || !Graphics::IsCurrent(owner.generation)) {
        owner.generation = Graphics::ContextGeneration();
        glGenBuffers(1, &owner.buffer);
    }
    // Bound with no array bound, so that no mesh's array takes this list for its own.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, owner.buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(kept.size() * sizeof(Index)), kept.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Build(Owner& owner, const Shape& shape) {
    owner.built = true;
    if (shape.shortIndices)
        Send(owner, shape, shape.narrowIndices);
    else
        Send(owner, shape, shape.wideIndices);
}

} // namespace

void BoneFacing::Draw(const void* key, const std::shared_ptr<Mesh>& mesh, const Mat4& place,
                      const std::vector<Mat4>& bones, Vec3 forward, float swell) {
    Prune();
    if (S().sendWhole || mesh->TriangleCount() < FewestTriangles) {
        mesh->Draw();
        return;
    }
    Owner& owner = S().owners[key];
    owner.lastFrame = Time::frameCount();
    if (owner.mesh.lock() != mesh || !owner.shape || owner.shape->revision != mesh->revision()) {
        LetGo(owner);
        const int64_t drawn = owner.lastFrame;
        owner = Owner{};
        owner.mesh = mesh;
        owner.shape = ShapeOf(mesh);
        owner.lastFrame = drawn;
    }
    const Shape& shape = *owner.shape;
    const size_t count = std::min({bones.size(), shape.bones, MostBones});
    std::vector<Vec3> directions(count, Vec3(0));
    std::vector<bool> mirrored(count, false);
    std::vector<Vec4> heights(count, Vec4(0));
    for (size_t b = 0; b < count; ++b) {
        const Mat4 carried = place * bones[b];
        const glm::mat3 turn(carried);
        // A bone squashed flat says nothing of facing: its triangles are all sent.
        if (std::abs(glm::determinant(turn)) < NoArea) continue;
        directions[b] = glm::normalize(glm::inverse(turn) * forward);
        mirrored[b] = glm::determinant(glm::mat3(bones[b])) < 0;
        // A point's world height is its place in the bone's space along the matrix's second row.
        heights[b] = Vec4(carried[0].y, carried[1].y, carried[2].y, carried[3].y);
    }
    if (owner.swell != swell || !Holds(owner, directions, mirrored, heights)) {
        owner.swell = swell;
        owner.directions = std::move(directions);
        owner.mirrored = std::move(mirrored);
        owner.heights = std::move(heights);
        Build(owner, shape);
    }
    if (owner.whole)
        mesh->Draw();
    else
        mesh->DrawSome(owner.buffer, owner.triangles, shape.shortIndices, owner.hullTriangles);
}

void BoneFacing::SendWhole(bool whole) {
    S().sendWhole = whole;
}

void BoneFacing::Forget(const void* key) {
    auto& owners = S().owners;
    auto it = owners.find(key);
    if (it == owners.end()) return;
    LetGo(it->second);
    owners.erase(it);
}

} // namespace mb
