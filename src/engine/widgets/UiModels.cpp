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

#include <utility>
#include <vector>

namespace mb {
namespace {

// While one model draws, its objects move to this layer, the only one the canvas camera sees.
constexpr int DrawingLayer = 31;
// The canvas camera stands this far in front of the canvas, looking along +z.
constexpr float CameraDistance = 2000;

Ref<Camera> canvasCamera;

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
    // A window's models stand in its light, not in the forest's night behind it.
    const Daylight light;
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

} // namespace mb
