#pragma once
#include "engine/core/Ref.h"
#include "engine/widgets/Widget.h"

namespace mb {

class Camera;

// Another camera's picture inside a screen: a cat in its card, a work place in the facility
// window. The camera draws at this widget's place in the drawing order, into its rectangle, so the
// screen's frame lies under it and the widgets drawn after it lie over it. While the view is shown
// the scene pass leaves its camera out, so its picture is never drawn a second time wherever the
// camera's viewport last stood; an enabled camera still counts for what is seen (animations
// keep playing). With stageLight, what the camera sees is lit from the side the stage's models are,
// wherever the camera stands.
class CameraView : public Widget {
public:
    Ref<Camera> camera;
    bool stageLight = false;
    // With windowLight, what the camera sees stands in a window's light, as a window's own models do:
    // white daylight from the stage's side and no night, its edges smoothed, over the widgets below.
    bool windowLight = false;
    MB_FIELDS_OF(CameraView, Widget, MB_FIELD(camera), MB_FIELD(stageLight), MB_FIELD(windowLight))

    void Fill(UiMesh& mesh, Vec4 clip, float alpha) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Draws the camera smoothed over the pixel box from low to high, in a window's light.
    static void DrawInWindowLight(Camera& camera, Vec2 low, Vec2 high);
    // Tells the scene pass which camera this view shows: `camera`, or none.
    void ShowCamera(Camera* shown);
    Ref<Camera> shown_;
};

} // namespace mb
