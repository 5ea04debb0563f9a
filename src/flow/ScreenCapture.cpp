/*
 * Takes pictures of the game and combines textures pixel by pixel. The camera shots draw into a
 * multisampled target, blit it into a single-sample one and read the pixels there, after which the
 * normal output is bound again. One shot goes to the capture screen as a texture; the others
 * become numbered PNG files that share one counter. The merging methods work on pixel data alone
 * and need no camera.
 */
#include "flow/ScreenCapture.h"

#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "flow/GameManager.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace mb {
namespace {

constexpr uint8_t Opaque = 255;
constexpr float HalfOpaque = 0.5f;
// The mask stands this many pixels inside the overlay's opaque edge.
constexpr int MaskInset = 2;

// The limit falls between two byte values: 127 gives 0.498 and fails, 128 gives 0.502 and passes.
bool MoreThanHalf(uint8_t alpha) {
    return float(alpha) / float(Opaque) > HalfOpaque;
}

// Writes a picture as a PNG of the data folder, making its folder; a failure is a fault.
void WritePicture(const std::string& relative, int width, int height, const std::vector<uint8_t>& rgba) {
    const std::string path = DataFolder::File(relative);
    std::error_code made;
    DataFolder::MakeFolder(std::filesystem::path(path).parent_path().string(), made);
    std::string error;
    // If the folder could not be made, the write is not tried and the folder's error is the one
    // reported.
    if (made || !Png::Write(path, width, height, rgba, error))
        Faults::Report("screenshot", path, made ? made.message() : error);
}

} // namespace

void ScreenCapture::ScreenShot(std::function<void()> action) {
    // Without a manager no routine starts, so the action does not run either.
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
    // A smaller orthographic size shows less of the scene, so the photo is closer in. The size is
    // put back right after the draw with no wait between, so no other frame is drawn zoomed.
    camera->orthographicSize -= ZoomIn;
    SceneRenderer::DrawCamera(*camera);
    camera->orthographicSize += ZoomIn;
    picture.BlitTo(plain, false);
    std::shared_ptr<Texture> photo = Texture::FromPixels(width, height, plain.ReadPixels());
    Graphics::Output().Bind();
    UI_Control::Instance().UIOn_Capture(photo.get());
    if (action) action();
}

void ScreenCapture::ScreenShotBigSize(Camera& camera, int width, int height) {
    std::string error;
    if (!Graphics::EnsureContext(error)) {
        Faults::Report("screenshot", "ScreenShotBigSize", error);
        return;
    }
    RenderTarget picture(width, height, SceneRenderer::Samples);
    RenderTarget plain(width, height, 1);
    // Cleared to zero alpha, unlike the photo above, so places where nothing is drawn can stay
    // transparent in the PNG.
    picture.Clear(0, 0, 0, 0);
    SceneRenderer::DrawCamera(camera);
    picture.BlitTo(plain, false);
    WritePicture("ScreenShot/SavedScreen" + std::to_string(screenshotCount) + ".png", width, height,
                 plain.ReadPixels());
    ++screenshotCount;
    Graphics::Output().Bind();
}

void ScreenCapture::ScreenShotBigSizeAll() {
    // This shot reads the frame already drawn instead of rendering one, so it only tests for a
    // context and does not create it.
    if (!Graphics::HasContext()) {
        Faults::Report("screenshot", "ScreenShotBigSizeAll", "no frame has been drawn");
        return;
    }
    WritePicture("screenShot/" + std::to_string(screenshotCount) + ".png", Graphics::Output().width(),
                 Graphics::Output().height(), Graphics::ReadFrame());
    // Counts on even when the write failed, so a number is not used again for the next picture.
    ++screenshotCount;
}

// Picks whole pixels without blending: the overlay's where its alpha is more than half, else the
// base's by the same test, else transparent black. Overlay alpha 100 over base alpha 200 gives the
// base pixel. Pixels are paired by index, so both textures need the same width for their rows to
// line up.
std::shared_ptr<Texture> ScreenCapture::MergeTexture(const Texture& base, const Texture& overlay) {
    const std::vector<uint8_t>& under = base.Pixels();
    const std::vector<uint8_t>& over = overlay.Pixels();
    std::vector<uint8_t> merged(under.size(), 0);
    // Stops at the shorter of the two buffers; base pixels beyond the overlay's end stay
    // transparent.
    for (size_t at = 0; at + 3 < merged.size() && at + 3 < over.size(); at += 4) {
        if (MoreThanHalf(over[at + 3]))
            std::copy_n(over.begin() + long(at), 4, merged.begin() + long(at));
        else if (MoreThanHalf(under[at + 3]))
            std::copy_n(under.begin() + long(at), 4, merged.begin() + long(at));
    }
    return Texture::FromPixels(base.width(), base.height(), std::move(merged));
}

// Returns the merged picture first and its mask second. The mask is counted from the overlay but
// built with the base's width and height, so the two textures must have the same size.
std::pair<std::shared_ptr<Texture>, std::shared_ptr<Texture>>
ScreenCapture::MergeTexture_IncludeSub(const Texture& base, const Texture& overlay) {
    const std::vector<uint8_t>& over = overlay.Pixels();
    const long count = long(over.size() / 4), width = base.width();
    // An index before the first or after the last pixel is clamped to that pixel, so the neighbour
    // tests stay inside the buffer. Even alpha 254 counts as see-through. For an empty overlay the
    // loop does not run, so the clamp never meets an upper bound of -1.
    auto seeThrough = [&](long i) { return over[size_t(std::clamp(i, 0L, count - 1)) * 4 + 3] < Opaque; };
    std::vector<uint8_t> mask(size_t(count) * 4, Opaque);
    for (long i = 0; i < count; ++i) {
        // The neighbours two pixels off are plain indices, so at a side they run on into the next row.
        const bool white = seeThrough(i) || seeThrough(i - MaskInset) || seeThrough(i + MaskInset) ||
                           seeThrough(i - MaskInset * width) || seeThrough(i + MaskInset * width);
        // Black needs the pixel and its four neighbours fully opaque, which draws the mask in from
        // the edge. Only three bytes are cleared, so the mask's own alpha stays 255.
        if (!white) std::fill_n(mask.begin() + i * 4, 3, 0);
    }
    return {MergeTexture(base, overlay), Texture::FromPixels(base.width(), base.height(), std::move(mask))};
}

} // namespace mb
