// The merge of an overlay over a picture, and the mask that stands inside the overlay's opaque part.
#include "flow/ScreenCapture.h"
#include "FlowFixture.h"
#include "engine/render/Texture.h"

using namespace mb;

namespace {

using ScreenCaptureTest = FlowFixture;

// Builds a picture of one colour, four bytes to a pixel in the order red, green, blue, alpha.
std::shared_ptr<Texture> Filled(int width, int height, std::array<uint8_t, 4> colour) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), colour.begin(), colour.end());
    return Texture::FromPixels(width, height, std::move(pixels));
}

// i counts pixels, not bytes: row times width plus column.
std::array<uint8_t, 4> At(const Texture& texture, int i) {
    const uint8_t* p = &texture.Pixels()[size_t(i) * 4];
    return {p[0], p[1], p[2], p[3]};
}

} // namespace

// Nothing is blended. The overlay wins from alpha 128 up; below that the picture shows if it is
// opaque enough itself (200 is, 127 is not), and otherwise the pixel is fully transparent black.
// The winner keeps its own alpha, so 128 over 255 stays 128.
TEST_F(ScreenCaptureTest, EachPixelComesWholeFromTheOverlayThePictureOrNeither) {
    struct Case {
        uint8_t baseAlpha, overlayAlpha;
        std::array<uint8_t, 4> want;
    } cases[] = {{255, 200, {10, 20, 30, 200}},
                 {200, 127, {200, 100, 50, 200}},
                 {127, 127, {0, 0, 0, 0}},
                 {255, 128, {10, 20, 30, 128}}};
    for (const Case& c : cases) {
        auto base = Filled(1, 1, {200, 100, 50, c.baseAlpha});
        auto overlay = Filled(1, 1, {10, 20, 30, c.overlayAlpha});
        EXPECT_EQ(At(*ScreenCapture::MergeTexture(*base, *overlay), 0), c.want)
            << int(c.baseAlpha) << " under " << int(c.overlayAlpha);
    }
}

TEST_F(ScreenCaptureTest, TheMaskIsBlackTwoPixelsInsideTheOpaqueOverlay) {
    auto base = Filled(4, 4, {200, 100, 50, 255});
    // The overlay reaches the picture's edge on all sides, and the edge pixels must still be
    // black: lying beside the border does not count as lying beside a gap.
    auto [merged, mask] = ScreenCapture::MergeTexture_IncludeSub(*base, *Filled(4, 4, {10, 20, 30, 255}));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(At(*mask, i), (std::array<uint8_t, 4>{0, 0, 0, 255}))
            << "a wholly opaque overlay, pixel " << i;
    EXPECT_EQ(At(*merged, 5), (std::array<uint8_t, 4>{10, 20, 30, 255}));

    // An 8 x 8 overlay with one pixel at 0.99: white there and two pixels round it, black beyond.
    std::vector<uint8_t> pixels(8 * 8 * 4, 255);
    // Row 3, column 3 of the 8-wide picture, pixel 27.
    const int soft = 3 * 8 + 3;
    pixels[size_t(soft) * 4 + 3] = 252;
    auto overlay = Texture::FromPixels(8, 8, std::move(pixels));
    auto [over, holes] = ScreenCapture::MergeTexture_IncludeSub(*Filled(8, 8, {0, 0, 0, 0}), *overlay);
    EXPECT_EQ(At(*over, soft)[3], 252) << "the merge still takes the overlay there";
    // In a picture 8 wide, 2 is two columns and 16 is two rows, so these are pixels 27, 25, 29, 11
    // and 43.
    for (int i : {soft, soft - 2, soft + 2, soft - 16, soft + 16})
        EXPECT_EQ(At(*holes, i)[0], 255) << i;
    // The direct neighbours 26, 28 and 19 and the diagonal 36 stay black although they lie nearer:
    // what turns a pixel white is a soft one exactly two steps away, not one next to it.
    for (int i : {soft - 1, soft + 1, soft - 8, soft + 9, 0, 63})
        EXPECT_EQ(At(*holes, i)[0], 0) << i;
}
