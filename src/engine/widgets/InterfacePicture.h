#pragma once

namespace mb {

class UiMesh;

// The interface kept as a picture of its own and laid over the scene where the widgets reach. Most
// frames draw nearly the widgets the last one drew: only the triangles that moved or changed since
// (a counter, a bobbing paw) are drawn again into the picture, in the box round where they were and
// where they are, so that a change shows in the very frame it is made. A frame whose quads differ
// in number, order or textures from the last, or whose textures' pixels changed, draws its picture
// whole again.
class InterfacePicture {
public:
    enum class Drawn {
        Widgets, // widget by widget over the scene: a model or another camera's picture among them
        Kept,    // into the picture whole, then laid over the scene
        Mended,  // the changed part of the picture drawn again, then laid
        Laid,    // the kept picture laid over the scene as it was
    };

    // Draws the frame's widgets over the output, which is bound.
    static void Draw(const UiMesh& mesh);
    // How the last frame's interface went onto the output.
    static Drawn LastDrawn();
};

} // namespace mb
