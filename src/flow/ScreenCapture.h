#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <utility>

namespace mb {

class Camera;
class Texture;

// The in-game photo, a group of the game manager: at the end of the frame the main camera, zoomed in a
// little, is drawn into a picture of the screen's size, and the capture screen opens with it. Beside
// it the developer's pictures at a chosen size, and the merge of an overlay over a picture.
class ScreenCapture : public MethodGroup<ScreenCapture> {
public:
    // How much nearer the photo is than the view.
    static constexpr float ZoomIn = 0.5f;

    void ScreenShot(std::function<void()> action = {});
    // The developer's pictures: a camera drawn at a chosen size, or the screen, as the next numbered
    // PNG in the data folder ("ScreenShot/SavedScreen<n>.png", "screenShot/<n>.png").
    void ScreenShotBigSize(Camera& camera, int width, int height);
    void ScreenShotBigSizeAll();
    // An overlay over a picture of the same size: each pixel whole from the overlay where it is more
    // than half opaque, else from the picture where that is, else clear.
    static std::shared_ptr<Texture> MergeTexture(const Texture& base, const Texture& overlay);
    // The merge, and its mask: black inside the wholly opaque part of the overlay shrunk by two
    // pixels, white elsewhere.
    static std::pair<std::shared_ptr<Texture>, std::shared_ptr<Texture>>
    MergeTexture_IncludeSub(const Texture& base, const Texture& overlay);

    int screenshotCount = 0;

private:
    static Routine ScreenShotCoroutine(std::function<void()> action);
};

} // namespace mb
