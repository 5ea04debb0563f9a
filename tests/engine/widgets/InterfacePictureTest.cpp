#include "engine/widgets/InterfacePicture.h"
#include "WidgetFixture.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiTexture.h"

#include <algorithm>
#include <cstdlib>

using namespace mb;
using namespace mb::test;

namespace {

// The kept picture rounds each pixel once more on its way to the frame.
constexpr int LevelsApart = 2;

std::vector<uint8_t> DrawnFrame() {
    Engine::Frame(1.0 / 30.0, true);
    return Graphics::ReadFrame();
}

// The most any channel of two frames differs by, and how many pixels differ by more than a rounding.
struct Apart {
    int most = 0;
    size_t pixels = 0;
};

Apart Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    Apart apart;
    for (size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4) {
        int most = 0;
        for (size_t k = 0; k < 3; ++k)
            most = std::max(most, std::abs(int(a[i + k]) - int(b[i + k])));
        apart.most = std::max(apart.most, most);
        if (most > LevelsApart) ++apart.pixels;
    }
    return apart;
}

class InterfacePictureTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        std::string error;
        ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
    }
};

} // namespace

// A still interface is drawn once into its picture and laid from it after, looking as it did drawn
// widget by widget; a label changed (in glyphs already drawn) shows in the very frame it changes,
// drawn again in its box alone.
TEST_F(InterfacePictureTest, AStillInterfaceIsLaidAndAChangedLabelShowsAtOnce) {
    GameObject* plate = Object("plate", nullptr, {0, 600});
    plate->AddComponent<Panel>();
    AddSprite(plate, "toast", {520, 120});
    Label* label = AddLabel(Object("gold", plate), "1,204", {480, 90}, 56);
    label->color = Color::FromBytes(0x5a, 0x3a, 0x30);

    const std::vector<uint8_t> kept = DrawnFrame();
    EXPECT_EQ(InterfacePicture::LastDrawn(), InterfacePicture::Drawn::Kept);
    const std::vector<uint8_t> laid = DrawnFrame();
    EXPECT_EQ(InterfacePicture::LastDrawn(), InterfacePicture::Drawn::Laid);
    EXPECT_EQ(Compare(kept, laid).most, 0);

    label->text = "1,402";
    const std::vector<uint8_t> changed = DrawnFrame();
    EXPECT_EQ(InterfacePicture::LastDrawn(), InterfacePicture::Drawn::Mended);
    EXPECT_GT(Compare(laid, changed).pixels, 0u) << "the new count is not in the frame it changed in";
    // Drawn whole, the new count looks as it does mended.
    label->text = "11,402";
    DrawnFrame();
    label->text = "1,402";
    const std::vector<uint8_t> whole = DrawnFrame();
    EXPECT_EQ(InterfacePicture::LastDrawn(), InterfacePicture::Drawn::Kept);
    EXPECT_EQ(Compare(changed, whole).most, 0);
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}

// A picture's pixels written under quads that stay where they were show at once: the interface is
// drawn again whenever a texture it draws from changes.
TEST_F(InterfacePictureTest, ATextureWrittenUnderStillQuadsShowsAtOnce) {
    auto texture = std::make_shared<UiTexture>(4, 4, UiTexture::Format::Rgba);
    auto fill = [&](uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < 16; ++i)
            pixels.insert(pixels.end(), {r, g, b, 255});
        texture->Write(0, 0, 4, 4, pixels.data(), 16);
    };
    fill(200, 40, 40);
    GameObject* photo = Object("photo");
    photo->AddComponent<Panel>();
    auto* widget = photo->AddComponent<TextureWidget>();
    widget->SetSize(400, 400);
    widget->SetTexture(texture);

    DrawnFrame();
    DrawnFrame();
    const std::vector<uint8_t> red = DrawnFrame();
    ASSERT_EQ(InterfacePicture::LastDrawn(), InterfacePicture::Drawn::Laid);
    fill(40, 40, 200);
    const std::vector<uint8_t> blue = DrawnFrame();
    EXPECT_EQ(InterfacePicture::LastDrawn(), InterfacePicture::Drawn::Kept);
    EXPECT_GT(Compare(red, blue).pixels, size_t(150 * 150));
}
