/*
 * Fits the 1080 x 1920 logical screen to the window by stretching one side. A 1440 x 3200 window
 * has aspect 0.45, so the factor is 1.25, the height 2400 and the outline 0.0032.
 */
#include "flow/ScreenRatio.h"

#include "engine/core/Math.h"
#include "engine/widgets/Canvas.h"
#include "foundation/TimedActions.h"

#include <algorithm>

namespace mb {

void ScreenRatio::RefreshResolution() {
    RefreshResolution(Canvas::ScreenWidth(), Canvas::ScreenHeight());
}

void ScreenRatio::RefreshResolution(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    const float aspect = float(pixelWidth) / float(pixelHeight);
    screenRatioFactor_real = DesignAspect / aspect;
    screenRatioFactor = std::max(screenRatioFactor_real, 1.0f);
    // At 3:4 the width becomes 1440 and screenRatioFactor stays 1, while the real factor drops to
    // 0.75.
    if (aspect > DesignAspect)
        screenWidth = math::ToInt(aspect * float(screenHeight));
    else
        screenHeight = math::ToInt(float(screenWidth) / aspect);
    outLineSize = BaseOutLineSize / screenRatioFactor;
}

void ScreenRatio::RefreshResolutionDelay() {
    TimedActions::Instance().DoDelayAction(
        "RefreshResolutionDelay", [] { ScreenRatio::Instance().RefreshResolution(); }, nullptr);
}

void ScreenRatio::ResetResolution(int pixelWidth, int pixelHeight) {
    // Each refresh writes one side from the other, so both start from the design size here.
    screenWidth = DesignWidth;
    screenHeight = DesignHeight;
    RefreshResolution(pixelWidth, pixelHeight);
}

float ScreenRatio::GetOutLineSize() {
    if (outLineSize < 0) outLineSize = BaseOutLineSize / screenRatioFactor;
    return outLineSize;
}

} // namespace mb
