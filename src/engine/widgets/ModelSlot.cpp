#include "engine/widgets/ModelSlot.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SceneRenderer.h"

#include <vector>

namespace mb {
namespace {

const RegisterComponent<ModelSlot, Widget> registration("ModelSlot");

// While one view draws, its objects move to this layer, the only one the canvas camera sees.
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
    // The scene does not draw it; the views do, each at its place.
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

} // namespace

void ModelSlot::Fill(UiMesh& mesh, Vec4, float alpha) {
    if (alpha <= 0 || transform().childCount() == 0) return;
    Camera* camera = CanvasCamera();
    Ref<GameObject> self = &gameObject();
    float width = outline;
    mesh.Insert([self, width] {
        GameObject* object = self.TryGet();
        Camera* c = canvasCamera.TryGet();
        if (!object || !c) return;
        Rect view = Canvas::Viewport();
        float w = float(Graphics::ScreenWidth()), h = float(Graphics::ScreenHeight());
        c->viewport = {view.x / w, view.y / h, view.width / w, view.height / h};
        c->orthographicSize = Canvas::Size().y * 0.5f;
        c->outlineWidth = width;
        std::vector<std::pair<GameObject*, int>> saved;
        for (const auto& child : object->Children())
            Relayer(*child, saved);
        SceneRenderer::DrawCamera(*c);
        for (auto& [o, layer] : saved)
            o->SetLayer(layer);
    });
    (void)camera;
}

} // namespace mb
