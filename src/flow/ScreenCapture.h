#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Routine.h"

#include <functional>

namespace mb {

// The in-game photo, a group of the game manager: at the end of the frame the main camera, zoomed in a
// little, is drawn into a picture of the screen's size, and the capture screen opens with it.
class ScreenCapture : public MethodGroup<ScreenCapture> {
public:
    // How much nearer the photo is than the view.
    static constexpr float ZoomIn = 0.5f;

    void ScreenShot(std::function<void()> action = {});

private:
    static Routine ScreenShotCoroutine(std::function<void()> action);
};

} // namespace mb
