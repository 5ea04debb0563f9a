// The scene's picture laid into the frame: the edges smoothed, every other pixel as it was drawn,
// each through the main camera's tint.
#include "DrawingFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"

#include <set>
#include <vector>

using namespace mb;

namespace {

constexpr int Side = 96;

// A flat red ball with no outline on a white background, seen through a tint that takes two fifths of the
// green: drawn, the picture holds those two colours alone, so any other colour in the frame is smoothing.
class SmoothingTest : public test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        WriteContent("models/palette.xml", R"(<palette ink="#000000" berry="#ff0000"/>)");
        WriteContent("models/berry.xml", R"(<model name="berry">
            <ball r=".3" col="berry" flat="1"/>
          </model>)");
        camera = StartDrawing(Side, Vec3(0, 1, -10), 0.5f);
        ASSERT_TRUE(camera);
        camera->outlineWidth = 0;
        camera->background = Color::White();
        camera->tint = Color{1, 0.6f, 1, 1};
        GameObject* berry = Models::Instantiate("berry", {}, nullptr, 1);
        ASSERT_TRUE(berry);
        berry->SetPosition(Vec3(0, 1, 0));
    }
    Camera* camera = nullptr;
};

uint32_t Rgb(const std::vector<uint8_t>& frame, int x, int y) {
    const size_t at = (size_t(y) * Side + size_t(x)) * 4;
    return uint32_t(frame[at]) << 16 | uint32_t(frame[at + 1]) << 8 | frame[at + 2];
}

} // namespace

TEST_F(SmoothingTest, EdgesAreSmoothedAndTheRestLaidAsDrawnThroughTheTint) {
    Frames(1);
    ASSERT_TRUE(Graphics::DrawFrame());
    const std::vector<uint8_t> frame = Graphics::ReadFrame();
    // The middle of the ball and a corner of the view: far from any edge, tinted and no more.
    EXPECT_EQ(Rgb(frame, Side / 2, Side / 2), 0xff0000u);
    EXPECT_EQ(Rgb(frame, Side / 2, 2), 0xff99ffu);
    // Round the ball's rim, colours between the two: the edge was smoothed.
    std::set<uint32_t> between;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if (uint32_t c = Rgb(frame, x, y); c != 0xff0000u && c != 0xff99ffu) between.insert(c);
    EXPECT_GT(between.size(), 3u);
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}
