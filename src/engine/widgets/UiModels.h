#pragma once

namespace mb {

class GameObject;
class UiMesh;

// Models and particles that stand among the widgets. A node on the interface layer that is no
// widget, holds no widget below it and has something drawn below it is one model: the walk over
// the canvas places it in the drawing order where a widget of its parent's depth would stand, and
// it is drawn there whole, by a camera looking straight at the canvas, posed in canvas units.
class UiModels {
public:
    // Outline width of models in canvas units, unless a ModelSlot above them says otherwise.
    static constexpr float DefaultOutline = 3.3f;

    // The node heads a model: it is on the interface layer and everything drawn under it is 3D.
    static bool IsModelRoot(const GameObject& object);
    // Queues the drawing of the model under root at this point of the mesh.
    static void Insert(UiMesh& mesh, GameObject& root, float outline);
    // The model under root is drawn from now on with its edges smoothed like the stage's, at the
    // cost of a small multisampled picture of its box each frame: for the few models that stand
    // large on screens.
    static void SmoothEdges(GameObject& root);
};

} // namespace mb
