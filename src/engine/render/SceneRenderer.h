#pragma once

namespace mb {

class Camera;

// The scene pass of each drawn frame. For every camera by depth: the half-resolution ground map of
// blob shadows and lamp pools, then its renderers by queue (each mesh carries its outline hull),
// then lamp halos at night. The picture is drawn 4x multisampled, resolved, and laid into the
// frame's output through the main camera's tint and contrast.
class SceneRenderer {
public:
    static constexpr int Samples = 4;
    // Draws what the camera sees into the bound target (used by the pass and by tools).
    static void DrawCamera(Camera& camera);
};

} // namespace mb
