#include "engine/widgets/UiTexture.h"
#include "engine/core/Faults.h"
#include "engine/device/Window.h"
#include "engine/render/Graphics.h"

#include <gtest/gtest.h>

using namespace mb;

// A texture kept on the card drops its pixels once sent: a read brings them back, a block written
// meanwhile reaches both the card and the read, and a context that ends takes nothing with it.
// Both layouts: RGBA pictures and the glyphs' coverage.
TEST(UiTexture, KeptOnTheCardReadsBackWritesAndOutlivesItsContext) {
    std::string error;
    ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
    for (UiTexture::Format format : {UiTexture::Format::Rgba, UiTexture::Format::Coverage}) {
        constexpr int Side = 16;
        UiTexture texture(Side, Side, format);
        const int bpp = texture.BytesPerPixel();
        std::vector<uint8_t> want(size_t(Side * Side * bpp));
        for (size_t i = 0; i < want.size(); ++i)
            want[i] = uint8_t(i * 7);
        texture.Write(0, 0, Side, Side, want.data(), Side * bpp);
        texture.KeepOnGpu();
        ASSERT_NE(texture.Bind(), 0u);
        EXPECT_EQ(texture.Pixels(), want);

        // A block reaching past the right edge is cut there, on the card as in a read.
        const std::vector<uint8_t> block(size_t(4 * 3 * bpp), 200);
        texture.Bind();
        texture.Write(14, 2, 4, 3, block.data(), 4 * bpp);
        for (int y = 2; y < 5; ++y)
            std::fill_n(want.begin() + (y * Side + 14) * bpp, 2 * bpp, uint8_t(200));
        texture.Bind();
        EXPECT_EQ(texture.Pixels(), want);
        // Written and read before the next upload.
        texture.Bind();
        texture.Write(0, 15, 1, 1, block.data(), bpp);
        std::fill_n(want.begin() + 15 * Side * bpp, bpp, uint8_t(200));
        EXPECT_EQ(texture.Pixels(), want);

        texture.Bind();
        const unsigned before = Graphics::ContextGeneration();
        Window::ContextClosing().Invoke();
        ASSERT_NE(Graphics::ContextGeneration(), before);
        EXPECT_NE(texture.Bind(), 0u);
        EXPECT_EQ(texture.Pixels(), want) << int(format);
    }
    EXPECT_EQ(Faults::Count(), 0u);
}
