#pragma once
#include "engine/core/MethodGroup.h"

namespace mb {

// The logical screen the stage is laid out on: 1080 x 1920 at first, one side stretched to the
// window's shape, with the factors that size the stage camera and outlines.
class ScreenRatio : public MethodGroup<ScreenRatio> {
public:
    static constexpr int DesignWidth = 1080, DesignHeight = 1920;
    // The aspect the stage is drawn for: 9:16.
    static constexpr float DesignAspect = 0.5625f;
    static constexpr float BaseOutLineSize = 0.004f;
    static constexpr float BaseCamSize = 2.5f;

    int screenWidth = DesignWidth;
    int screenHeight = DesignHeight;
    float screenRatioFactor = 1;
    float screenRatioFactor_real = 1;
    float outLineSize = -1;

    // Takes the window's shape in pixels; the canvas's when none is given.
    void RefreshResolution();
    void RefreshResolution(int pixelWidth, int pixelHeight);
    // The same one frame later, once the window has settled.
    void RefreshResolutionDelay();
    // Back to the logical 1080 x 1920, then fitted to the window's new shape.
    void ResetResolution(int pixelWidth, int pixelHeight);
    float GetOutLineSize();
    float GetScreenRatioFactor() const { return screenRatioFactor; }
    float GetScreenRatioFactorReal() const { return screenRatioFactor_real; }
    // The orthographic size the stage and tower cameras start at.
    float GetStartCamSize() const { return screenRatioFactor * BaseCamSize; }
};

} // namespace mb
