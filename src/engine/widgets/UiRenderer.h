#pragma once

namespace mb {

class UiMesh;

// Draws the frame's widget mesh with one small shader: each batch of quads is one draw.
class UiRenderer {
public:
    // Draws the mesh over the view; needs a current OpenGL ES 3 context.
    static void Draw(const UiMesh& mesh);
    // Grows when the context is made anew, so textures know to upload again.
    static int ContextGeneration();
    // Forgets the card's objects (the context went away).
    static void Forget();
    // Draws of the last frame.
    static int LastDrawCalls();
};

} // namespace mb
