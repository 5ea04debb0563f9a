/*
 * Takes a picture of a model or of a layer's objects and hands it back as a texture. Model() sets
 * the model up alone in a far-off place and passes on to Layer(), which makes a short-lived
 * camera, draws once into its own target and reads the pixels back. Both end before any object is
 * made if there is no GL context.
 */
#include "engine/render/Snapshot.h"

#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace mb {
namespace {

// The view is orthographic, so the distance does not change the size of things; with the far plane
// at twice it, the point looked at lies midway in depth, at 30 of 60.
constexpr float CameraYaw = 135, Distance = 30;
// Far below the world, so that nothing of the town stands in the picture.
const Vec3 Studio{0, -500, 0};

} // namespace

std::shared_ptr<Texture> Snapshot::Model(const std::string& name, const Models::Variables& variables,
                                         int width, int height, const Framing& framing) {
    std::string error;
    if (!Graphics::EnsureContext(error)) {
        Faults::Report("snapshot", name, error);
        return nullptr;
    }
    GameObject* subject = Models::Instantiate(name, variables, nullptr, Models::Qualities[2]);
    subject->SetPosition(Studio);
    subject->SetLocalEulerAngles(Vec3(0, framing.yaw, 0));
    subject->SetLayerRecursively(StudioLayer);
    Framing around = framing;
    // For a model, lookAt counts from the model's own origin: the default (0, 0.5, 0) becomes (0,
    // -499.5, 0) in the world.
    around.lookAt = Studio + framing.lookAt;
    auto texture = Layer(StudioLayer, width, height, around);
    // Removed at once, or it would still stand on the layer when the next snapshot is taken.
    GameObject::DestroyImmediate(subject);
    return texture;
}

std::shared_ptr<Texture> Snapshot::Layer(int layer, int width, int height, const Framing& framing,
                                         Color background) {
    std::string error;
    if (!Graphics::EnsureContext(error)) {
        Faults::Report("snapshot", "layer", error);
        return nullptr;
    }
    const Daylight light(framing.ambient);
    GameObject* eye = GameObject::Create("snapshot camera");
    eye->SetLocalEulerAngles(Vec3(framing.pitch, CameraYaw, 0));
    eye->SetPosition(framing.lookAt - eye->forward() * Distance);
    auto* camera = eye->AddComponent<Camera>();
    // One bit for one layer, so things on other layers stay out of the picture.
    camera->cullingMask = 1 << layer;
    camera->orthographicSize = framing.orthographicSize;
    camera->outlineWidth = framing.outline;
    camera->farClip = Distance * 2;
    camera->background = background;
    camera->SetEnabled(false); // drawn here only, never by the frame
    // The camera's viewport is a share of the screen; the picture is the whole target.
    Graphics::OverrideScreenSize(width, height);
    RenderTarget picture(width, height, framing.smooth ? SceneRenderer::Samples : 1);
    // Multisampled pixels cannot be read directly, so they are first resolved into this
    // single-sample target.
    RenderTarget plain(width, height, 1);
    picture.Clear(background.r, background.g, background.b, background.a);
    SceneRenderer::DrawCamera(*camera);
    picture.BlitTo(plain, false);
    auto texture = Texture::FromPixels(width, height, plain.ReadPixels());
    Graphics::OverrideScreenSize(0, 0);
    GameObject::DestroyImmediate(eye);
    return texture;
}

} // namespace mb
