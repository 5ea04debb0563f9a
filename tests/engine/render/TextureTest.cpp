#include "engine/render/Texture.h"
#include "engine/core/Content.h"
#include "engine/core/Faults.h"
#include "engine/device/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TileAtlas.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace mb;

namespace {

// A picture whose bottom half is honey and top half sky, drawn in SVG's top-down coordinates.
constexpr const char* TwoBands = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">
<rect x="0" y="0" width="4" height="2" fill="#7fc3ea"/><rect x="0" y="2" width="4" height="2" fill="#ffc247"/></svg>)";

} // namespace

TEST(Texture, SvgRowsRunBottomUpAndPixelsAreEditable) {
    auto texture = Texture::FromSvgText(TwoBands, 8, 8);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->GetPixel(3, 0).ToHtmlRGBA(), "FFC247FF");
    EXPECT_EQ(texture->GetPixel(3, 7).ToHtmlRGBA(), "7FC3EAFF");
    texture->SetPixel(1, 1, Color::FromBytes(90, 58, 48));
    EXPECT_EQ(texture->GetPixel(1, 1).ToHtmlRGB(), "5A3A30");
    EXPECT_EQ(texture->GetPixel(-1, 99), Color::Clear());
    EXPECT_FALSE(Texture::FromSvgText("not a picture", 8, 8));
}

TEST(Texture, MissingSvgIsAFault) {
    Faults::Clear();
    EXPECT_FALSE(Texture::FromSvgFile("art/none-such.svg", 8, 8));
    ASSERT_EQ(Faults::Count(), 1u);
    EXPECT_EQ(Faults::Entries()[0].path, "art/none-such.svg");
    Faults::Clear();
}

TEST(Png, WritesAndReadsBackTheSameRows) {
    std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 90, 58, 48, 128};
    auto path = RunFolder("png") + "/rows.png";
    std::string error;
    ASSERT_TRUE(Png::Write(path, 2, 2, pixels, error)) << error;
    int w = 0, h = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(Png::Read(path, w, h, back));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(back, pixels);
    std::filesystem::remove(path);
    EXPECT_FALSE(Png::Write("/no/such/folder/x.png", 2, 2, pixels, error));
}

TEST(Png, OnlyAPngOfAPicturesSizeIsDecoded) {
    auto folder = std::filesystem::temp_directory_path() / ("mb-png-cache-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string real = (folder / "real.png").string(), error;
    ASSERT_TRUE(Png::Write(real, 2, 2, std::vector<uint8_t>(16, 200), error)) << error;
    std::string png = *Content::ReadFile(real);
    // A picture of another format under a PNG's name, as a hostile cache might hold.
    std::string bmp("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0"
                    "\0\0\0\0\x04\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xff\x00\x00\x00",
                    58);
    // A PNG whose header claims a side far past any picture of ours.
    std::string huge = png;
    huge.replace(16, 4, std::string("\x00\x01\x86\xa0", 4));
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
    };
    const Case cases[] = {
        {"png", png, true}, {"bmp", bmp, false}, {"huge", huge, false}, {"empty", "", false}};
    for (const Case& c : cases) {
        std::string path = (folder / (std::string(c.name) + ".png")).string();
        std::ofstream(path, std::ios::binary) << c.bytes;
        int w = 0, h = 0;
        std::vector<uint8_t> back;
        EXPECT_EQ(Png::Read(path, w, h, back), c.read) << c.name;
    }
    std::filesystem::remove_all(folder);
}

TEST(RenderTarget, PlainTargetGivesAKeyColourBackExactly) {
    std::string error;
    ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
    RenderTarget target(4, 3);
    target.Clear(1.0f, 194 / 255.0f, 71 / 255.0f, 1.0f);
    std::vector<uint8_t> pixels = target.ReadPixels();
    ASSERT_EQ(pixels.size(), 4u * 3u * 4u);
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 194);
    EXPECT_EQ(pixels[2], 71);
}

// Once drawn, a picture's pixels live on the GPU alone: a read brings them back, a block written
// meanwhile reaches both the GPU and the read, and a context that ends takes nothing with it.
TEST(Texture, DrawnPixelsComeBackFromTheGpuThroughANewContext) {
    std::string error;
    ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
    auto texture = Texture::FromSvgText(TwoBands, 8, 8);
    ASSERT_TRUE(texture);
    const std::vector<uint8_t> drawn = texture->Pixels();
    ASSERT_NE(texture->GlId(), 0u);
    EXPECT_EQ(texture->Pixels(), drawn);

    // A block written while the GPU holds the only copy, sent without a read.
    const std::vector<uint8_t> ink(2 * 2 * 4, 90);
    std::vector<uint8_t> want = drawn;
    for (int y = 5; y < 7; ++y)
        std::fill_n(want.begin() + (y * 8 + 3) * 4, 2 * 4, uint8_t(90));
    texture->GlId();
    texture->Write(3, 5, 2, 2, ink.data());
    texture->GlId();
    EXPECT_EQ(texture->Pixels(), want);
    // Written and read before the next upload: the read lays the waiting block over the GPU's.
    texture->GlId();
    texture->Write(0, 0, 2, 2, ink.data());
    for (int y = 0; y < 2; ++y)
        std::fill_n(want.begin() + y * 8 * 4, 2 * 4, uint8_t(90));
    EXPECT_EQ(texture->Pixels(), want);

    // The context ends while the GPU holds the pixels: they are read back first and drawn again.
    texture->GlId();
    const unsigned before = Graphics::ContextGeneration();
    Window::ContextClosing().Invoke();
    ASSERT_NE(Graphics::ContextGeneration(), before);
    EXPECT_NE(texture->GlId(), 0u);
    EXPECT_EQ(texture->Pixels(), want);
    EXPECT_EQ(texture->GetPixel(3, 0).ToHtmlRGBA(), "FFC247FF");
    EXPECT_EQ(Faults::Count(), 0u);
}

// A town of every coat fills the first rows: the atlas grows by a few rows at a time, only as far
// as its tiles need, and the tiles laid before keep their places and pixels, which the draw then
// finds at the taller texture's scale.
TEST(TileAtlas, GrowsWhenItsFirstRowsAreFull) {
    std::string error;
    ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
    TileAtlas::Reset();
    ASSERT_NE(TileAtlas::texture()->GlId(), 0u);
    const Vec4 first = TileAtlas::Place("lv1");
    auto row = [](Vec4 place) { return int(place.y * TileAtlas::Rows) * TileAtlas::TileSize; };
    auto pixelsAt = [&](Vec4 place) {
        const std::vector<uint8_t>& all = TileAtlas::texture()->Pixels();
        // The tile's middle row, across the plate's number.
        const size_t middle = size_t(row(place) + TileAtlas::TileSize / 2);
        const size_t at = (middle * TileAtlas::Columns * TileAtlas::TileSize +
                           size_t(place.x * TileAtlas::Columns) * TileAtlas::TileSize) *
                          4;
        return std::vector<uint8_t>(all.begin() + long(at), all.begin() + long(at) + TileAtlas::TileSize * 4);
    };
    const std::vector<uint8_t> before = pixelsAt(first);
    ASSERT_NE(before, std::vector<uint8_t>(before.size(), 0));
    EXPECT_FLOAT_EQ(TileAtlas::HeightShare(), float(TileAtlas::StartRows) / TileAtlas::Rows);
    Vec4 last{};
    for (int level = 2; level <= TileAtlas::Columns * TileAtlas::StartRows + 8; ++level)
        last = TileAtlas::Place("lv" + std::to_string(level));
    const int grown = TileAtlas::StartRows + TileAtlas::GrowRows;
    EXPECT_FLOAT_EQ(TileAtlas::HeightShare(), float(grown) / TileAtlas::Rows);
    EXPECT_GE(row(last), TileAtlas::StartRows * TileAtlas::TileSize);
    EXPECT_EQ(TileAtlas::Place("lv1"), first);
    EXPECT_EQ(pixelsAt(first), before);
    EXPECT_EQ(TileAtlas::texture()->height(), grown * TileAtlas::TileSize);
    // Filled to the most, it is as tall as the places are measured against.
    for (int level = TileAtlas::Columns * TileAtlas::StartRows + 9;
         level < TileAtlas::Columns * TileAtlas::Rows; ++level)
        last = TileAtlas::Place("lv" + std::to_string(level));
    EXPECT_FLOAT_EQ(TileAtlas::HeightShare(), 1.0f);
    EXPECT_EQ(TileAtlas::texture()->height(), TileAtlas::Rows * TileAtlas::TileSize);
    EXPECT_NE(pixelsAt(last), std::vector<uint8_t>(before.size(), 0)) << "the last slot holds its tile";
    EXPECT_EQ(pixelsAt(first), before);
    EXPECT_EQ(Faults::Count(), 0u);
    TileAtlas::Reset();
}

// A tile laid after the atlas was drawn goes to the GPU as one block, and a slot given back and
// taken again shows the new tile alone, as a fresh slot would.
TEST(TileAtlas, TilesLaidAfterTheFirstDrawAndSlotsTakenAgain) {
    std::string error;
    ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
    TileAtlas::Reset();
    ASSERT_NE(TileAtlas::texture()->GlId(), 0u);
    auto slot = [](Vec4 place) {
        const int size = TileAtlas::TileSize, side = size * TileAtlas::Columns;
        const int x0 = int(place.x * TileAtlas::Columns) * size, y0 = int(place.y * TileAtlas::Rows) * size;
        const std::vector<uint8_t>& all = TileAtlas::texture()->Pixels();
        std::vector<uint8_t> pixels;
        for (int y = y0; y < y0 + size; ++y)
            pixels.insert(pixels.end(), all.begin() + (y * side + x0) * 4,
                          all.begin() + (y * side + x0 + size) * 4);
        return pixels;
    };
    const Vec4 five = TileAtlas::Place("lv5");
    const std::vector<uint8_t> fiveHere = slot(five);
    EXPECT_NE(fiveHere, std::vector<uint8_t>(fiveHere.size(), 0));
    TileAtlas::texture()->GlId();
    TileAtlas::Forget("lv5");
    const Vec4 six = TileAtlas::Place("lv6");
    ASSERT_EQ(six, five);
    const std::vector<uint8_t> sixHere = slot(six);
    EXPECT_NE(sixHere, fiveHere);
    TileAtlas::Reset();
    ASSERT_EQ(TileAtlas::Place("lv6"), six);
    EXPECT_EQ(slot(six), sixHere);
    EXPECT_EQ(slot(TileAtlas::Place("")), std::vector<uint8_t>(sixHere.size(), 255));
    EXPECT_EQ(Faults::Count(), 0u);
    TileAtlas::Reset();
}
