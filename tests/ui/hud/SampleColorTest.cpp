// The screen cat's change of coat: a rainbow that brightens for a second and a half, then the cat's
// own coat again behind a white flash that fades in half a second while the outline turns brown.
#include "cats/ScreenCatsFixture.h"
#include "engine/render/Material.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/StageSampleColor.h"

namespace mb {
namespace {

constexpr int Ginger = 23;
constexpr float Yaw = 180 - 15;

class SampleColorTest : public ScreenCatsFixture {
protected:
    void TearDown() override {
        StageSampleColor::ResetLone();
        ScreenCatsFixture::TearDown();
    }
};

} // namespace

TEST_F(SampleColorTest, TheRainbowBrightensThenTheCoatComesBackWithAFadingFlash) {
    std::shared_ptr<Unit> unit = factory->SetUnit(Record(Ginger, 1));
    // The screen cat stands on a light card among the widgets, where its outline shows.
    GameObject* place = GameObject::Create("place");
    place->AddComponent<Panel>();
    auto* card = GameObject::Create("card", place)->AddComponent<Sprite>();
    card->sprite = "box";
    card->type = SpriteType::Sliced;
    card->SetSize(700, 800);
    bodies().SetSampleBodyParent(place);
    bodies().RefreshSampleCat(*unit, true, true);
    bodies().SetSampleCatTransform({0, -250, -100}, math::Euler(0, Yaw, 0), false, 0, false);
    Material& coat = *bodies().sampleBody_Cat._bodyMat;
    const std::string own = coat.shader();
    ASSERT_NE(own, StageSampleColor::shader_rainbow);
    StageSampleColor::Instance().ChangeSampleBodyColor(*unit);
    EXPECT_EQ(coat.shader(), StageSampleColor::shader_rainbow);
    Frames(1);
    const float early = coat.GetFloat("_Luminosity");
    EXPECT_NEAR(early, 0.53f, 0.02f);
    Seconds(0.9);
    EXPECT_EQ(coat.shader(), StageSampleColor::shader_rainbow);
    EXPECT_NEAR(coat.GetFloat("_Luminosity"), 0.98f, 0.03f) << "brighter by half a step a second";
    Picture("sample-rainbow.png");
    // At 1.5 s the coat is back, at first twice as bright, and the outline starts white.
    Seconds(0.65);
    EXPECT_EQ(coat.shader(), own);
    const Color flash = coat.GetColor("_Color");
    EXPECT_GT(flash.r, 1.5f);
    EXPECT_LT(flash.r, 2.01f);
    EXPECT_FLOAT_EQ(flash.a, 1) << "brighter, not more opaque";
    EXPECT_GT(coat.GetColor("_OutlineColor").g, ViewColors::ActiveFont.g + 0.2f);
    Picture("sample-flash.png");
    Seconds(0.6);
    EXPECT_EQ(coat.GetColor("_Color"), Color::White());
    EXPECT_EQ(coat.GetColor("_OutlineColor"), ViewColors::ActiveFont);
    Picture("sample-after.png");
}

} // namespace mb
