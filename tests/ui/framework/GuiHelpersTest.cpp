/*
 * Exercises the shared screen helpers: icon layout, fades, dimming, camera layers and input lock,
 * button bounce, the save chooser, and counter and gauge animations. The layout sums are plain
 * functions checked without an engine, while the rest start an effect and step frames by hand to
 * look at it midway and at its end. Several effects live in single shared instances, so a second
 * call on a running effect has to take it over and not add another.
 */
#include "ui/framework/GuiHelpers.h"
#include "ScreenTestData.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/ColorBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetTree.h"
#include "foundation/MotionHelpers.h"
#include "foundation/OrvetCoroutine.h"
#include "foundation/Process.h"
#include "state/SaveChoice.h"
#include "state/ports/SaveChooserPort.h"
#include "ui/framework/UI_SelectSave.h"

using namespace mb;
using namespace mb::test;

namespace {

class HelpersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A minimal stand for the dimming layer, with a panel and its tint child, written before
        // each test in this group.
        WriteContent("templates/UI/ui_dim.xml",
                     "<template><object name='ui_dim'><Panel/><object name='tint'/></object></template>");
    }
};

} // namespace

// Icon 3 of 5 in rows of three is the first of the two in the second row: those two sit at -50 and
// 50, and the rows at 50 and -50. In the single row of three, two gaps of 120 make 240, so the
// first icon stands at -120.
TEST(IconLayout, RowsColumnsAndGridsCentreOnZero) {
    struct Case {
        Vec3 got, want;
    } cases[] = {
        // Five in rows of three: a full row above, the last two centred below.
        {GuiHelpers::SetIconArrayPosXY(5, 3, 0, 100, 100), {-100, 50, 0}},
        {GuiHelpers::SetIconArrayPosXY(5, 3, 2, 100, 100), {100, 50, 0}},
        {GuiHelpers::SetIconArrayPosXY(5, 3, 3, 100, 100), {-50, -50, 0}},
        {GuiHelpers::SetIconArrayPosXY(5, 3, 4, 100, 100), {50, -50, 0}},
        // Whole numbers halve by truncation: 75 / 2 is 37.
        {GuiHelpers::SetIconArrayPosY(4, 0, 25), {0, 37, 0}},
        {GuiHelpers::SetIconArrayPosX(3, 0, 120), {-120, 0, 0}},
        {GuiHelpers::SetIconArrayPosXY2(4, 5, 100, 80), {-50, -80, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST_F(HelpersTest, FadeInRunsItsActionOneFrameAfterFullAlpha) {
    GameObject* object = GameObject::Create("fading");
    Panel* panel = object->AddComponent<Panel>();
    int ran = 0;
    GuiHelpers::Instance().FadeIn(*panel, nullptr, [&ran] { ++ran; }, 2);
    EXPECT_EQ(panel->alpha, 0);
    // About 0.5 s at 30 frames a second, then one frame more for the action.
    int frames = 0;
    // The cap of 30 frames ends the loop if the fade never reaches full alpha, so a broken fade
    // fails the checks below and does not hang.
    while (panel->alpha < 1 && frames < 30) {
        Frames(1);
        ++frames;
    }
    // Half a second is 15 frames, which leaves two to spare for starting and rounding.
    EXPECT_LE(frames, 17);
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(HelpersTest, DimmingTakesOverFromTheStrengthReachedAndEndsSwitchedOff) {
    GuiHelpers& helpers = GuiHelpers::Instance();
    helpers.SetCameraBlur(true);
    Frames(3);
    // Three frames leave the dimming part way, which the next two checks confirm; only then does
    // switching it off show that it goes on from there and does not jump to full strength first.
    float reached = helpers.BlurStrength();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 1);
    helpers.SetCameraBlur(false);
    EXPECT_LE(helpers.BlurStrength(), reached);
    Frames(10);
    EXPECT_FALSE(helpers.IsCameraBlur());
    EXPECT_EQ(helpers.BlurStrength(), 0);
}

TEST_F(HelpersTest, TheCanvasCameraDrawsTheLayersAskedForAndHearsNothingWhileLocked) {
    constexpr int OwnLayer = 11;
    auto box = [](const char* name, int layer) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        ColorBox* widget = object->AddComponent<ColorBox>();
        widget->raycast = true;
        return widget;
    };
    ColorBox* screen = box("screen", 0);
    ColorBox* own = box("own", OwnLayer);
    auto drawn = [] {
        std::vector<const Widget*> widgets;
        for (const WidgetTree::Item& item : WidgetTree::Collect())
            widgets.push_back(item.widget);
        return widgets;
    };
    EXPECT_EQ(drawn(), (std::vector<const Widget*>{screen, own}));
    // Layer masks hold one bit per layer, so the layer number has to be shifted into place.
    GuiHelpers::SetUIcamLayer(1u << OwnLayer);
    EXPECT_EQ(GuiHelpers::GetUIcamLayer(), 1u << OwnLayer);
    EXPECT_EQ(drawn(), (std::vector<const Widget*>{own}));
    GuiHelpers::SetUIcamLayer(GuiHelpers::layer_gui);
    EXPECT_EQ(drawn().size(), 2u);
    // A pop-in waiting for its turn stands far behind the canvas, out of sight, then pops in.
    MotionHelpers::Instance().ScaleTweenUI(own->gameObject(), Process::WaitSeconds(0.2f));
    EXPECT_EQ(drawn(), (std::vector<const Widget*>{screen}));
    // The wait of 0.2 seconds takes about 6 of these 12 frames, and the pop-in has the rest to
    // reach scale one.
    Frames(12);
    EXPECT_EQ(drawn().size(), 2u);
    EXPECT_EQ(own->gameObject().localScale(), Vec3{1});

    // Something must be hit at this point before the lock, or the null found while locked would
    // prove nothing.
    EXPECT_NE(WidgetTree::TopmostAt({0, 0}), nullptr);
    GuiHelpers::DisableInput(true);
    EXPECT_EQ(GuiHelpers::GetCamUI().eventMask, GuiHelpers::layer_nothing);
    EXPECT_TRUE(GuiHelpers::IsDisableInput());
    EXPECT_EQ(WidgetTree::TopmostAt({0, 0}), nullptr);
    GuiHelpers::DisableInput(false);
    EXPECT_NE(WidgetTree::TopmostAt({0, 0}), nullptr);
}

TEST_F(HelpersTest, ASecondPressRestartsTheBounceAndItEndsAtScaleOne) {
    GameObject* button = GameObject::Create("button");
    MotionHelpers& motion = MotionHelpers::Instance();
    motion.ScaleTweenButton(*button);
    Frames(3);
    // The button is in mid-bounce here. The second press must replace the running entry, keeping
    // the map at one, and must still end at scale one and not at whatever scale the first bounce
    // had reached.
    motion.ScaleTweenButton(*button);
    EXPECT_EQ(motion.dicScaleTweenTrans.size(), 1u);
    Frames(8);
    EXPECT_TRUE(motion.dicScaleTweenTrans.empty());
    EXPECT_EQ(button->localScale(), Vec3{1});
}

TEST_F(HelpersTest, TheChooserRunsTheActionOfTheSidePressedLastAndShowsBothCopies) {
    UseTestDataFolder();
    // Holds just the object paths the chooser fills or the checks read; the set_confirm attribute
    // names the child object that asks for confirmation.
    WriteContent(
        "templates/UI/set_selectSave.xml",
        "<template><object name='set_selectSave'><UI_SelectSave set_confirm='set_confirm'/>"
        "<object name='cloud'><object name='n'><Label/></object><object name='t'><Label/></object>"
        "<object name='s'><Label/></object></object>"
        "<object name='device'><object name='n'><Label/></object><object name='t'><Label/></object>"
        "<object name='s'><Label/></object></object>"
        "<object name='set_confirm'><object name='txt'><Label/></object></object></object></template>");
    WriteContent("text/en/screens.csv",
                 "key,text\ncloud,Cloud\ncurrentDevice,This device\n"
                 "msg_deleteSave,Keep {0} and lose {1}?\nminute,{0} min\nhour,{0} h\n");
    std::string chosen;
    SaveChoice choice;
    // Only the cloud copy gets a count, so its label reads 12 while the device's, left unset, must
    // read "?" and not a number.
    choice.cloud.workCount = 12;
    SaveChooserPort::Current().OpenSaveChooser(
        choice, [&chosen] { chosen = "cloud"; }, [&chosen] { chosen = "device"; });
    auto* chooser = GameObject::FindObjectOfType<UI_SelectSave>();
    ASSERT_NE(chooser, nullptr);
    Frames(1);
    auto text = [chooser](const char* path) {
        return chooser->gameObject().Find(path)->GetComponent<Label>()->text;
    };
    EXPECT_EQ(text("cloud/n"), "12");
    EXPECT_EQ(text("device/n"), "?");
    GameObject* confirm = chooser->set_confirm.TryGet();
    EXPECT_FALSE(confirm->activeSelf());
    chooser->SelectCloud();
    EXPECT_TRUE(confirm->activeSelf());
    EXPECT_NE(text("set_confirm/txt").find("Cloud"), std::string::npos);
    // Chosen without answering the first question, so the yes that follows must act on the device
    // and not on the cloud picked before.
    chooser->SelectDevice();
    chooser->OnClickYes();
    EXPECT_EQ(chosen, "device");
    EXPECT_FALSE(confirm->activeSelf());
    SaveChooserPort::Current().CloseSaveChooser();
    // The closed chooser is looked for only after a frame has passed.
    Frames(1);
    EXPECT_EQ(GameObject::FindObjectOfType<UI_SelectSave>(), nullptr);
    EXPECT_EQ(Faults::Count(), 0u);
}

// A counter swells, counts in whole numbers and settles on its target at scale one; a gauge that
// gains two levels fills up twice, running its action each time, and settles on the target.
TEST_F(HelpersTest, CountersAndGaugesSettleOnTheirTargets) {
    GameObject* counter = GameObject::Create("counter");
    Label* label = counter->AddComponent<Label>();
    OrvetCoroutine::Start(GuiHelpers::PointAnimation(label, 0, 0.5f, 3, 120), "PointAnimation");
    // Read before any frame runs, so the coroutine must write its starting number as soon as it is
    // started.
    EXPECT_EQ(label->Text(), "3");
    Frames(3);
    EXPECT_EQ(counter->localScale(), Vec3(1.5f));
    int seen = std::stoi(label->Text());
    EXPECT_GT(seen, 3);
    EXPECT_LT(seen, 120);
    Frames(20);
    EXPECT_EQ(label->Text(), "120");
    EXPECT_EQ(counter->localScale(), Vec3(1));

    GameObject* gauge = GameObject::Create("gauge");
    ProgressBar* bar = gauge->AddComponent<ProgressBar>();
    int wraps = 0;
    // From 0.5 with two wraps the gauge fills to 1, starts over and fills again, then climbs to
    // 0.25: a way of 0.5 + 1 + 0.25 = 1.75 in all, with the action run at each of the two fills.
    OrvetCoroutine::Start(GuiHelpers::GaugeAnimation(bar, 0, 1, 0.5f, 0.25f, 2, [&wraps] { ++wraps; }),
                          "GaugeAnimation");
    EXPECT_EQ(bar->value, 0.5f);
    Frames(40);
    EXPECT_EQ(wraps, 2);
    EXPECT_EQ(bar->value, 0.25f);

    Label* passes = GameObject::Create("passes")->AddComponent<Label>();
    OrvetCoroutine::Start(GuiHelpers::GaugeAnimationRatio(bar, 0, 6, 0.5f, 3, passes), "GaugeAnimationRatio");
    // The bar still stood at 0.25 from the animation above, so zero here shows that the start
    // value is set at once.
    EXPECT_EQ(bar->value, 0);
    Frames(40);
    EXPECT_EQ(passes->Text(), "3");
    // The gauge settles at 0.5, which is 3 of 6, while the label shows the 3.
    EXPECT_EQ(bar->value, 0.5f);
}
