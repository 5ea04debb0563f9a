#pragma once

namespace mb {

class UiMesh;

// Draws the canvas on top of the scene's cameras: every visible widget, in order, into one mesh
// whose batches are each one draw.
class UiRenderer {
public:
    // Collects the widgets of every scene into mesh, in drawing order.
    static void Build(UiMesh& mesh);
    // Draws a mesh over the view; needs a current OpenGL ES 3 context.
    static void Draw(const UiMesh& mesh);
    // Draws of the last frame's interface.
    static int LastDrawCalls();
};

} // namespace mb
