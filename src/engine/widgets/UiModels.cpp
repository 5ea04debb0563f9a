#include "engine/widgets/UiModels.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiMesh.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace mb {
namespace {

// While one model draws, its objects move to this layer, the only one the canvas camera sees.
constexpr int DrawingLayer = 31;
// The canvas camera stands this far in front of the canvas, looking along +z.
constexpr float CameraDistance = 2000;

// Beyond the meshes' boxes, the smoothed picture takes in their outline and this many pixels more.
constexpr float BoxMargin = 2;
// The box grows in steps of this many pixels, so that a model's small movements keep its pictures.
constexpr int BoxStep = 32;

Ref<Camera> canvasCamera;
std::vector<Ref<GameObject>> smoothed;

bool IsSmoothed(const GameObject& root) {
    for (const Ref<GameObject>& one : smoothed)
        if (one.TryGet() == &root) return true;
    return false;
}

Camera* CanvasCamera() {
    if (Camera* camera = canvasCamera.TryGet()) return camera;
    GameObject* object = GameObject::Create("canvas_camera");
    GameObject::DontDestroyOnLoad(object);
    object->SetLocalPosition({0, 0, -CameraDistance});
    auto* camera = object->AddComponent<Camera>();
    // The scene does not draw it; the models do, each at its place.
    camera->SetEnabled(false);
    camera->clear = int(Camera::Clear::Depth);
    camera->nearClip = 1;
    camera->farClip = 2 * CameraDistance;
    camera->cullingMask = 1 << DrawingLayer;
    canvasCamera = camera;
    return camera;
}

void Relayer(GameObject& object, std::vector<std::pair<GameObject*, int>>& saved) {
    saved.push_back({&object, object.layer()});
    object.SetLayer(DrawingLayer);
    for (const auto& child : object.Children())
        Relayer(*child, saved);
}

enum class Content { Nothing, Drawn, Widgets };

// What the subtree holds: a widget anywhere makes it part of the interface, not a model.
Content Scan(const GameObject& object) {
    if (object.GetComponent<Widget>()) return Content::Widgets;
    Content found = object.GetComponent<MeshRenderer>() || object.GetComponent<ParticleSystem>()
                        ? Content::Drawn
                        : Content::Nothing;
    for (const auto& child : object.Children()) {
        Content below = Scan(*child);
        if (below == Content::Widgets) return below;
        if (below == Content::Drawn) found = below;
    }
    return found;
}

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// The span from..to widened round its middle to a whole number of steps, within 0..limit.
void Stepped(int from, int to, int limit, int& start, int& length) {
    length = std::min(limit, (to - from + BoxStep - 1) / BoxStep * BoxStep);
    start = std::clamp(from - (length - (to - from)) / 2, 0, limit - length);
}

// The pixels of the output the model's meshes cover, with their outline, within the canvas; a
// mesh wholly off it (a body stood aside) adds nothing.
PixelBox BoxOnScreen(const GameObject& root, const Camera& camera, float margin) {
    const Rect view = Canvas::Viewport();
    Vec2 low(1e9f), high(-1e9f);
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->enabled()) continue;
        Vec3 min, max;
        renderer->WorldBounds(min, max);
        Vec2 from(1e9f), to(-1e9f);
        for (int i = 0; i < 8; ++i) {
            Vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
            Vec2 at(camera.WorldToScreenPoint(corner));
            from = glm::min(from, at - Vec2(margin));
            to = glm::max(to, at + Vec2(margin));
        }
        from = glm::max(from, Vec2(view.x, view.y));
        to = glm::min(to, Vec2(view.x + view.width, view.y + view.height));
        if (from.x >= to.x || from.y >= to.y) continue;
        low = glm::min(low, from);
        high = glm::max(high, to);
    }
    if (low.x >= high.x || low.y >= high.y) return {};
    PixelBox box;
    Stepped(int(std::floor(low.x)), int(std::ceil(high.x)), Graphics::ScreenWidth(), box.x, box.width);
    Stepped(int(std::floor(low.y)), int(std::ceil(high.y)), Graphics::ScreenHeight(), box.y, box.height);
    return box;
}

// Narrows the canvas camera to the box, keeping its scale: it looks at the box's middle and its
// view is the box's size.
void FrameBox(Camera& camera, const PixelBox& box) {
    const Rect view = Canvas::Viewport();
    const float unitsPerPixel = Canvas::Size().y / view.height;
    const Vec2 middle(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
    const Vec2 shift =
        (middle - Vec2(view.x + view.width * 0.5f, view.y + view.height * 0.5f)) * unitsPerPixel;
    camera.transform().SetLocalPosition({shift.x, shift.y, -CameraDistance});
    camera.orthographicSize = box.height * unitsPerPixel * 0.5f;
    // A hair over the box, so that the pixel count does not round down below it.
    constexpr float Spare = 0.01f;
    const float w = float(Graphics::ScreenWidth()), h = float(Graphics::ScreenHeight());
    camera.viewport = {0, 0, (box.width + Spare) / w, (box.height + Spare) / h};
}

void DrawSmoothed(GameObject& root, Camera& camera) {
    const float pixelsPerUnit = Canvas::Viewport().height / Canvas::Size().y;
    const PixelBox box = BoxOnScreen(root, camera, camera.outlineWidth * pixelsPerUnit + BoxMargin);
    if (box.width <= 0 || box.height <= 0) return;
    FrameBox(camera, box);
    SceneRenderer::DrawCameraSmoothed(camera, box.x, box.y, box.width, box.height);
    camera.transform().SetLocalPosition({0, 0, -CameraDistance});
}

void Draw(const Ref<GameObject>& root, float outline) {
    GameObject* object = root.TryGet();
    Camera* camera = canvasCamera.TryGet();
    if (!object || !camera) return;
    Rect view = Canvas::Viewport();
    float w = float(Graphics::ScreenWidth()), h = float(Graphics::ScreenHeight());
    camera->viewport = {view.x / w, view.y / h, view.width / w, view.height / h};
    camera->orthographicSize = Canvas::Size().y * 0.5f;
    camera->outlineWidth = outline;
    std::vector<std::pair<GameObject*, int>> saved;
    Relayer(*object, saved);
    // A window's models stand in its light, not in the forest's night behind it, lit from the side
    // the stage's cats are although the canvas camera looks straight at them.
    const Daylight light(Color::White(), camera->transform().rotation());
    // Particles fly past the meshes' boxes, so a model that holds some is drawn straight.
    if (IsSmoothed(*object) && object->GetComponentsInChildren<ParticleSystem>().empty())
        DrawSmoothed(*object, *camera);
    else
        SceneRenderer::DrawCamera(*camera);
    for (auto& [o, layer] : saved)
        o->SetLayer(layer);
}

} // namespace

bool UiModels::IsModelRoot(const GameObject& object) {
    return object.layer() == Canvas::UiLayer && Scan(object) == Content::Drawn;
}

void UiModels::Insert(UiMesh& mesh, GameObject& root, float outline) {
    CanvasCamera();
    Ref<GameObject> model = &root;
    mesh.Insert([model, outline] { Draw(model, outline); });
}

void UiModels::SmoothEdges(GameObject& root) {
    std::erase_if(smoothed, [](const Ref<GameObject>& one) { return !one.TryGet(); });
    if (!IsSmoothed(root)) smoothed.push_back(&root);
}

} // namespace mb
