#include "WidgetFixture.h"
#include "engine/core/Stats.h"

using namespace mb;
using namespace mb::test;

// The whole kit on one page, drawn at the canvas's own size: beside the look's kit picture it shows
// every piece, and as a full screen of widgets it stays within a handful of draws.
TEST_F(WidgetTest, KitPageDrawsWholeInFewDraws) {
    Graphics::SetScreenSize(1080, 1920);
    Canvas::SetScreen(1080, 1920);
    ASSERT_TRUE(Templates::Instantiate("UI/Kit/Showcase"));
    Frames(2);
    Picture("kit.png");
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
    EXPECT_LE(Stats::LastDraw().drawCalls, 30);
    std::printf("kit page: %d draws, %d triangles\n", Stats::LastDraw().drawCalls,
                Stats::LastDraw().triangles);
    EXPECT_GT(Stats::LastDraw().triangles, 500);
}
