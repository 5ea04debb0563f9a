#pragma once
#include "engine/core/Ref.h"
#include "engine/widgets/Widget.h"

namespace mb {

class Camera;

// Another camera's picture inside a screen: a cat in its card, a work place in the facility
// window. The camera draws at this widget's place in the drawing order, into its rectangle, so the
// screen's frame lies under it and the widgets drawn after it lie over it. Give the camera
// enabled="false" so that the scene does not draw it on its own as well. With stageLight, what the
// camera sees is lit from the side the stage's models are, wherever the camera stands.
class CameraView : public Widget {
public:
    Ref<Camera> camera;
    bool stageLight = false;
    MB_FIELDS_OF(CameraView, Widget, MB_FIELD(camera), MB_FIELD(stageLight))

    void Fill(UiMesh& mesh, Vec4 clip, float alpha) override;
};

} // namespace mb
