#include "engine/render/FacingList.h"

#include "engine/render/BoneFacing.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace mb {
namespace {

// A triangle is left out when it is turned away by more than this share of its whole turn (the
// cosine of its normal with the way the camera looks, about 14 degrees past edge on).
constexpr float TurnedAway = 0.25f;
// The list holds while the camera's direction in the mesh's space stays within 6 degrees of the
// one it was made for (a squash as a thing bounces), and while the thing stays at its height.
const float HoldingTurn = std::cos(glm::radians(6.0f));
constexpr float HoldingHeight = 0.02f;
// Hull corners below this height may be pressed onto the ground.
constexpr float GroundReach = 0.05f;
// Meshes this small, and lists that keep nearly all, are not worth a list of their own.
constexpr int FewestTriangles = 64;
constexpr float WorthLeaving = 0.1f;
// A corner is carried by a bone or is the hull's, as the look's program tells them.
constexpr float OnABone = 0.5f, OnTheHull = 0.25f;
// Shorter than this a triangle's normal says nothing.
constexpr float NoArea = 1e-12f;

bool Moving(const Vertex& v) {
    return v.params.w > OnABone;
}

bool Hull(const Vertex& v) {
    return glm::dot(v.hull, v.hull) > OnTheHull;
}

// A hull corner that grows towards the camera.
bool FacesCamera(const Vertex& v, Vec3 direction) {
    return glm::dot(v.hull, direction) < -TurnedAway * std::sqrt(glm::dot(v.hull, v.hull));
}

} // namespace

FacingList::~FacingList() {
    Reset();
}

void FacingList::Reset() {
    // A body on bones keeps its list there instead.
    BoneFacing::Forget(this);
    if (buffer_ && Graphics::IsCurrent(generation_)) glDeleteBuffers(1, &buffer_);
    buffer_ = 0;
    mesh_ = nullptr;
    triangles_ = hullTriangles_ = 0;
    whole_ = false;
}

bool FacingList::Holds(const Mesh& mesh, Vec3 direction, float height) const {
    if (mesh_ != &mesh || revision_ != mesh.revision()) return false;
    if (!whole_ && !Graphics::IsCurrent(generation_)) return false;
    return glm::dot(direction, direction_) >= HoldingTurn && std::abs(height - height_) <= HoldingHeight;
}

void FacingList::Draw(Mesh& mesh, const Mat4& place, Vec3 forward) {
    const glm::mat3 turn(place);
    const float det = glm::determinant(turn);
    if (lists_ > MostLists || mesh.TriangleCount() < FewestTriangles || std::abs(det) < NoArea) {
        mesh.Draw();
        return;
    }
    const Vec3 direction = glm::normalize(glm::inverse(turn) * forward);
    const float height = place[3].y;
    if (!Holds(mesh, direction, height)) {
        if (++lists_ > MostLists) {
            Reset();
            mesh.Draw();
            return;
        }
        Build(mesh, place, direction);
    }
    if (whole_)
        mesh.Draw();
    else
        mesh.DrawSome(buffer_, triangles_, shortIndices_, hullTriangles_);
}

void FacingList::Build(const Mesh& mesh, const Mat4& place, Vec3 direction) {
    Reset();
    mesh_ = &mesh;
    revision_ = mesh.revision();
    direction_ = direction;
    height_ = place[3].y;
    std::vector<Vertex> corners;
    std::vector<uint32_t> indices;
    mesh.CopyCorners(corners, indices);
    auto nearGround = [&](const Vertex& v) { return Vec3(place * Vec4(v.position, 1)).y < GroundReach; };
    std::vector<uint32_t> kept, keptHull;
    kept.reserve(indices.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vertex &a = corners[indices[t]], &b = corners[indices[t + 1]], &c = corners[indices[t + 2]];
        bool keep = Moving(a) || Moving(b) || Moving(c);
        const bool hull = Hull(a);
        if (!keep && hull) keep = nearGround(a) || nearGround(b) || nearGround(c);
        if (!keep) {
            // The triangle's own normal, the way its corners wind: the side the camera must see.
            const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
            const float length = std::sqrt(glm::dot(normal, normal));
            keep = length < NoArea || glm::dot(normal, direction) <= TurnedAway * length;
        }
        // The hull grows along the normals welded across seams, which may turn a small triangle
        // round: it is left out only where all three of them face the camera too.
        if (!keep && hull)
            keep = !FacesCamera(a, direction) || !FacesCamera(b, direction) || !FacesCamera(c, direction);
        if (!keep) continue;
        std::vector<uint32_t>& into = hull ? keptHull : kept;
        into.insert(into.end(), {indices[t], indices[t + 1], indices[t + 2]});
    }
    // The hull's triangles go last, so that the surface and the hull may each be drawn alone.
    hullTriangles_ = int(keptHull.size() / 3);
    kept.insert(kept.end(), keptHull.begin(), keptHull.end());
    whole_ = float(indices.size() - kept.size()) < WorthLeaving * float(indices.size());
    if (whole_) return;
    triangles_ = int(kept.size() / 3);
    shortIndices_ = corners.size() <= size_t(std::numeric_limits<uint16_t>::max()) + 1;
    generation_ = Graphics::ContextGeneration();
    glGenBuffers(1, &buffer_);
    // Bound with no array bound, so that no mesh's array takes this list for its own.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer_);
    if (shortIndices_) {
        std::vector<uint16_t> narrow(kept.begin(), kept.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(narrow.size() * sizeof(uint16_t)), narrow.data(),
                     GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(kept.size() * sizeof(uint32_t)), kept.data(),
                     GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

} // namespace mb
