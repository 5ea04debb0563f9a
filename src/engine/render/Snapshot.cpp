#include "engine/render/Snapshot.h"

#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace mb {
namespace {

constexpr float Pitch = 30, CameraYaw = 135, Distance = 30;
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
    subject->SetLayerRecursively(Layer);
    GameObject* eye = GameObject::Create("snapshot camera");
    eye->SetLocalEulerAngles(Vec3(Pitch, CameraYaw, 0));
    eye->SetPosition(Studio + framing.lookAt - eye->forward() * Distance);
    auto* camera = eye->AddComponent<Camera>();
    camera->cullingMask = 1 << Layer;
    camera->orthographicSize = framing.orthographicSize;
    camera->outlineWidth = framing.outline;
    camera->farClip = Distance * 2;
    camera->background = Color::Clear();
    camera->SetEnabled(false); // drawn here only, never by the frame
    // The camera's viewport is a share of the screen; the picture is the whole target.
    Graphics::OverrideScreenSize(width, height);
    RenderTarget picture(width, height, framing.smooth ? SceneRenderer::Samples : 1);
    RenderTarget plain(width, height, 1);
    picture.Clear(0, 0, 0, 0);
    SceneRenderer::DrawCamera(*camera);
    picture.BlitTo(plain, false);
    auto texture = Texture::FromPixels(width, height, plain.ReadPixels());
    Graphics::OverrideScreenSize(0, 0);
    GameObject::DestroyImmediate(eye);
    GameObject::DestroyImmediate(subject);
    return texture;
}

} // namespace mb
