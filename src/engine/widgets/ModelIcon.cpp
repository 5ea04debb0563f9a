#include "engine/widgets/ModelIcon.h"

#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/widgets/SpriteAtlas.h"

#include <algorithm>
#include <limits>

namespace mb {
namespace {

// The model is drawn far from the town, on a layer of its own.
constexpr int IconLayer = 30;
const Vec3 StudioAt{-5000, 0, -5000};
// The game camera's angle: 30 degrees down, looking along the town's diagonal.
constexpr float Pitch = 30, Yaw = 45;
constexpr float Margin = 1.08f;

bool Bounds(GameObject& root, Vec3& lo, Vec3& hi) {
    lo = Vec3(std::numeric_limits<float>::max());
    hi = Vec3(-std::numeric_limits<float>::max());
    bool any = false;
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
        Vec3 a, b;
        r->WorldBounds(a, b);
        lo = glm::min(lo, a);
        hi = glm::max(hi, b);
        any = true;
    }
    return any;
}

} // namespace

bool ModelIcon::Render(const std::string& atlasName, const std::string& sprite, const std::string& model,
                       float size, int pixels, std::vector<uint8_t>* keep,
                       const std::map<std::string, std::string>& variables, float turn) {
    std::string error;
    if (!Graphics::EnsureContext(error)) {
        Faults::Report("sprite", atlasName + "/" + sprite, error);
        return false;
    }
    SpriteAtlas* atlas = SpriteAtlas::Get(atlasName);
    if (!atlas) return false;
    if (!Models::Exists(model)) {
        Faults::Report("sprite", atlasName + "/" + sprite, "no model '" + model + "' to draw");
        return false;
    }
    GameObject* subject = Models::Instantiate(model, variables);
    if (!subject) return false;
    subject->SetPosition(StudioAt);
    subject->SetEulerAngles({0, turn, 0});
    subject->SetLayerRecursively(IconLayer);
    GameObject* eye = GameObject::Create("icon_camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetEnabled(false);
    camera->cullingMask = 1 << IconLayer;
    camera->clear = int(Camera::Clear::Depth);
    camera->viewport = {0, 0, 1, 1};
    Vec3 lo, hi;
    Bounds(*subject, lo, hi);
    float radius = glm::length(hi - lo) * 0.5f;
    eye->SetEulerAngles({Pitch, Yaw, 0});
    // Framed by the box's corners as the camera sees them, so the model fills the square.
    Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (int i = 0; i < 8; ++i) {
        Vec3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        Vec3 seen{glm::dot(corner, eye->right()), glm::dot(corner, eye->up()), 0};
        low = glm::min(low, Vec2(seen));
        high = glm::max(high, Vec2(seen));
    }
    Vec2 middle = (low + high) * 0.5f;
    Vec3 centre = (lo + hi) * 0.5f;
    Vec3 along = eye->forward() * glm::dot(centre, eye->forward());
    eye->SetPosition(eye->right() * middle.x + eye->up() * middle.y + along -
                     eye->forward() * (radius * 4 + 1));
    camera->orthographicSize = std::max(high.y - low.y, high.x - low.x) * 0.5f * Margin;
    camera->farClip = radius * 8 + 2;
    // The camera's picture follows the screen's shape; the icon is square, so the screen is made
    // square while it draws.
    int screenWidth = Graphics::ScreenWidth(), screenHeight = Graphics::ScreenHeight();
    Graphics::SetScreenSize(pixels, pixels);
    RenderTarget target(pixels, pixels, 1);
    // Kept for weeks in the cache: drawn by day, or a first look at night would stay dark.
    const Daylight light;
    target.Bind();
    target.Clear(0, 0, 0, 0);
    SceneRenderer::DrawCamera(*camera);
    std::vector<uint8_t> rgba = target.ReadPixels();
    Graphics::SetScreenSize(screenWidth, screenHeight);
    // Whatever was drawing goes on into the frame's picture.
    Graphics::Output().Bind();
    GameObject::DestroyImmediate(eye);
    GameObject::DestroyImmediate(subject);
    if (keep)
        *keep = std::move(rgba);
    else
        atlas->AddPixels(sprite, pixels, pixels, rgba.data(), {size, size});
    return true;
}

} // namespace mb
