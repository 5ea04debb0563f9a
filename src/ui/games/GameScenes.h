#pragma once
#include "engine/core/Math.h"

#include <string_view>

namespace mb {

class Camera;
class CameraView;
class GameObject;

// The little worlds of the mini-games (the crane's machine, the fishing pond, the aquarium's
// tank): each stands far from the town on a layer of its own that only the extra camera draws,
// and its screen shows it in a window through that camera.
class GameScenes {
public:
    static constexpr int SceneLayer = 11;
    static constexpr int BallLayer = 12;
    static constexpr const char* BallLayerName = "ball";
    static constexpr Vec3 CraneOrigin{200, 0, 0};
    static constexpr Vec3 PondOrigin{230, 0, 0};
    static constexpr Vec3 TankOrigin{260, 0, 0};

    // A copy of the scene's template at its origin, hidden until its screen shows it.
    static GameObject* Make(std::string_view path, Vec3 origin);
    // Aims the extra camera (position and turn from the scene's origin, half height seen) and
    // shows its picture in the view; false without a camera or a view.
    static bool ShowView(GameObject* view, Vec3 position, Vec3 euler, float size);
    static void HideView(GameObject* view);
    // The camera draws into the view's rectangle; its viewport is set to it as well, so that points
    // are placed right before the first picture is drawn.
    static void FitViewport(Camera& camera, const CameraView& view);
    // Where a point of the scene shows on the canvas, inside the view, through the camera it shows
    // (the extra camera while it shows none).
    static Vec2 WorldToCanvas(GameObject* view, Vec3 world);
    // A canvas point in the space of a screen's part (none: the canvas itself).
    static Vec3 CanvasToLocal(const GameObject* parent, Vec2 canvas);
    // Where a canvas point lies in the scene, at the depth of the camera's near plane.
    static Vec3 CanvasToWorld(GameObject* view, Vec2 canvas);
};

} // namespace mb
