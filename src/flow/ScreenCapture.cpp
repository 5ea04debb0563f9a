#include "flow/ScreenCapture.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "flow/GameManager.h"
#include "ui/framework/UI_Control.h"

#include <string>

namespace mb {

void ScreenCapture::ScreenShot(std::function<void()> action) {
    if (GameManager::HasInstance())
        GameManager::Instance().StartCoroutine(ScreenShotCoroutine(std::move(action)),
                                               "ScreenShotCoroutine_0");
}

Routine ScreenCapture::ScreenShotCoroutine(std::function<void()> action) {
    co_await WaitEndOfFrame{};
    Camera* camera = Camera::main();
    // Without a camera there is no photo: no screen opens and the action does not run.
    std::string error;
    if (!camera || !Graphics::EnsureContext(error)) co_return;
    const int width = Graphics::ScreenWidth(), height = Graphics::ScreenHeight();
    RenderTarget picture(width, height, SceneRenderer::Samples);
    RenderTarget plain(width, height, 1);
    picture.Clear(0, 0, 0, 1);
    camera->orthographicSize -= ZoomIn;
    SceneRenderer::DrawCamera(*camera);
    camera->orthographicSize += ZoomIn;
    picture.BlitTo(plain, false);
    std::shared_ptr<Texture> photo = Texture::FromPixels(width, height, plain.ReadPixels());
    Graphics::Output().Bind();
    UI_Control::Instance().UIOn_Capture(photo.get());
    if (action) action();
}

} // namespace mb
