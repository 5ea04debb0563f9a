#pragma once
#include "CatsFixture.h"
#include "cats/SampleBodies.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Canvas.h"

#include <string>

namespace mb {

// Cats on screens: the cats fixture with a canvas of the driver's size, the display bodies made,
// and the means to draw a frame to a picture.
class ScreenCatsFixture : public CatsFixture {
protected:
    static constexpr int Width = 540, Height = 960;

    void SetUp() override {
        CatsFixture::SetUp();
        Graphics::SetScreenSize(Width, Height);
        Canvas::SetScreen(Width, Height);
        bodies().ReadySampleCat();
    }
    static SampleBodies& bodies() { return SampleBodies::Instance(); }

    // Draws a frame and saves it in the working folder, for looking at.
    static void Picture(const std::string& name) {
        std::string error;
        ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
        Engine::Frame(0.0, true);
        ASSERT_TRUE(Graphics::SaveFrame(name, error)) << error;
    }
};

} // namespace mb
