#pragma once
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace mb {

class Camera;
class Mesh;
class MeshRenderer;
class Texture;

// The scene pass of each drawn frame. For every camera by depth: the half-resolution ground map of
// blob shadows and lamp pools, then its renderers by queue (each mesh carries its outline hull),
// then lamp halos at night. The picture takes one sample a pixel: the opaque things' outlines are
// drawn after their surfaces, at least a pixel wide and laid over at the share the line covers, and
// the picture goes into the frame's output through one pass that smooths its edges and lays the
// main camera's tint and contrast. Pictures of models drawn elsewhere (screens, icons) take
// `Samples` and draw each mesh whole.
class SceneRenderer {
public:
    static constexpr int Samples = 4;
    // Draws what the camera sees into the bound target (used by the pass and by tools).
    static void DrawCamera(Camera& camera);
    // Draws what the camera sees over a box of the bound target's pixels, its edges smoothed as
    // the scene's are though the target itself is plain: the box's picture is laid into a small
    // multisampled target, the camera draws over it there, and the resolved box goes back. The
    // camera's view must be the box alone (its viewport the box's size from the bottom left).
    static void DrawCameraSmoothed(Camera& camera, int x, int y, int width, int height);
    // A camera whose picture a screen shows in a box of its own is drawn there alone: while shown so,
    // the scene pass leaves it out, wherever its viewport last stood. Each call to show is matched by
    // one to stop.
    static void ShowInView(const Camera& camera, bool shown);

    // The least drawing of what the camera sees, against which benchmarks set the scene's: into the
    // bound target, the meshes `include` picks, each as it stands (no bones, no outline) in its
    // corners' own colour, with no shadow, light, tint or smoothing. Answers the triangles sent.
    using Pick = std::function<bool(const MeshRenderer& renderer)>;
    static int DrawBare(Camera& camera, const Pick& include);

    // Later folders draw their own things in each camera after its meshes (particles, trails).
    using Drawer = std::function<void(Camera& camera, const Mat4& viewProjection)>;
    static void AddDrawer(std::string name, Drawer drawer);
    // Quads whose corners carry -1..1 in uv, drawn as soft round discs of their colour, blended over
    // the picture (or added to it), tested against depth but not writing it.
    static void DrawSoftDiscs(Mesh& quads, const Mat4& viewProjection, bool additive);
    // Quads that show a picture at their uv, tinted by their colour, blended over the picture,
    // tested against depth but not writing it.
    static void DrawPictured(Mesh& quads, Texture& picture, const Mat4& viewProjection);
};

} // namespace mb
