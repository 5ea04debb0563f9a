#pragma once
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace mb {

class Camera;
class GameObject;

// What mossbrook-view sets before the game camera: models on their spots, cameras looking at them
// as the stage camera does (30 degrees down, models turned -45 degrees to face it), and a label
// under each picture of a contact sheet.
class ViewStage {
public:
    struct Label {
        std::string text;
        Vec2 at; // pixels from the bottom left
    };

    // The stage camera looking at a point, seeing orthographicSize either way up and down.
    static Camera* AddCamera(Vec3 lookAt, float orthographicSize, Vec4 viewport, float outline);
    // A model on the ground at a point, faced as the stage places it.
    static GameObject* AddModel(const std::string& name, Vec3 at, float quality, float yaw = -45);
    static void AddLabel(Label label);
    // Steam where models mark it, and fireflies over the ground by night.
    static void AddEffects(bool night);
    // Tree clumps round the edge as flat pictures rendered from the tree models, as the town does.
    static void AddForest();
    // Runs the world on for a while undrawn, so that steam has risen and clips have moved.
    static void WarmUp(double seconds);
    // Keeps drawing into the open window for a while.
    static void Show(double seconds);
    // Draws one frame and saves it; on failure says why.
    static bool Save(const std::string& path, std::string& error);
};

} // namespace mb
