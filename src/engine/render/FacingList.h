#pragma once
#include "engine/core/Math.h"

namespace mb {

class Mesh;

// The triangles of a placed mesh that a camera can show: the surface turned towards the camera and
// the outline hull turned away from it. The cameras look along one direction over the whole view,
// so what a thing turns away from them is the same at every draw until it turns; the rest the
// graphics card would throw away after shading its corners. Triangles carried by a bone and hull
// triangles by the ground (the hull is pressed onto the ground there, which turns it round) are
// always kept, and so are those near the edge of turning away, so that a small turn or squash
// shows nothing new. A thing that keeps turning is drawn whole after a few lists.
class FacingList {
public:
    FacingList() = default;
    ~FacingList();
    FacingList(const FacingList&) = delete;
    FacingList& operator=(const FacingList&) = delete;

    // Draws the mesh as `place` puts it in the world, under a camera looking along `forward`.
    void Draw(Mesh& mesh, const Mat4& place, Vec3 forward);
    // Forgets the list (the renderer got another mesh).
    void Reset();

    // Past this many lists a renderer turns all the time: it is drawn whole.
    static constexpr int MostLists = 4;

private:
    bool Holds(const Mesh& mesh, Vec3 direction, float height) const;
    void Build(const Mesh& mesh, const Mat4& place, Vec3 direction);

    const Mesh* mesh_ = nullptr;
    unsigned revision_ = 0;
    unsigned generation_ = 0;
    // The camera's direction in the mesh's own space and the height of its origin, when made.
    Vec3 direction_{0};
    float height_ = 0;
    unsigned buffer_ = 0;
    // The list's triangles, the outline hull's last.
    int triangles_ = 0, hullTriangles_ = 0;
    bool shortIndices_ = true;
    // Nearly every triangle may show (a body on bones): the mesh is drawn as it is.
    bool whole_ = false;
    int lists_ = 0;
};

} // namespace mb
