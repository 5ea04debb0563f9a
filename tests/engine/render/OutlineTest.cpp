// The town's outline in its one-sample picture: a line thinner than a pixel stays whole round a
// shape, and weighs as its width says rather than as the pixel it is drawn across.
#include "DrawingFixture.h"
#include "engine/core/Stats.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"

#include <algorithm>
#include <vector>

using namespace mb;

namespace {

// A square screen, judged over the middle 72 columns about the ball.
constexpr int Side = 96, ViewWide = 72, FirstColumn = (Side - ViewWide) / 2;
// Half the camera's height in world units: a pixel is 1/96 of a unit.
constexpr float HalfHeight = 0.5f;
constexpr float PixelsPerUnit = Side / (2 * HalfHeight);
constexpr float Height = 1;

// A flat white ball with a black outline on a white background: the outline is all that is not white.
class OutlineTest : public test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        WriteContent("models/palette.xml", R"(<palette ink="#000000" snow="#ffffff"/>)");
        WriteContent("models/pebble.xml", R"(<model name="pebble">
            <ball r=".3" col="snow" flat="1" line="1"/>
          </model>)");
        // The ball stands above the ground, which its outline never reaches below.
        camera = StartDrawing(Side, Vec3(0, Height, -10), HalfHeight);
        ASSERT_TRUE(camera);
        camera->background = Color::White();
        pebble = Models::Instantiate("pebble", {}, nullptr, 1);
        ASSERT_TRUE(pebble);
        pebble->SetPosition(Vec3(0, Height, 0));
    }
    // How far below white each pixel is (0-255 summed over the channels), row by row from the foot.
    std::vector<int> Darkness(float outlinePixels) {
        camera->outlineWidth = outlinePixels / PixelsPerUnit;
        Frames(1);
        EXPECT_TRUE(Graphics::DrawFrame());
        const std::vector<uint8_t> frame = Graphics::ReadFrame();
        std::vector<int> dark(size_t(Side) * Side);
        for (size_t i = 0; i < dark.size(); ++i)
            dark[i] = 3 * 255 - frame[4 * i] - frame[4 * i + 1] - frame[4 * i + 2];
        return dark;
    }
    Camera* camera = nullptr;
    GameObject* pebble = nullptr;
};

// The ink on one half of a row of the view: the left or the right of the middle.
int RowInk(const std::vector<int>& dark, int row, bool left) {
    int ink = 0;
    const int from = left ? FirstColumn : Side / 2, to = left ? Side / 2 : FirstColumn + ViewWide;
    for (int x = from; x < to; ++x)
        ink += dark[size_t(row * Side + x)];
    return ink;
}

// Whether every row through the ball's middle four fifths holds some ink on both sides.
bool RingWhole(const std::vector<int>& dark) {
    const int reach = int(0.8f * 0.3f * PixelsPerUnit);
    for (int row = Side / 2 - reach; row <= Side / 2 + reach; ++row)
        for (bool left : {true, false})
            if (RowInk(dark, row, left) == 0) return false;
    return true;
}

} // namespace

TEST_F(OutlineTest, ALineOfAPixelOrMoreIsDrawnWithItsSurface) {
    // Thinner than a pixel, the hull is laid over after every surface: a draw of its own.
    const std::vector<int> thin = Darkness(0.6f);
    const int apartDraws = Stats::LastDraw().drawCalls;
    // Two pixels wide it covers whole pixels and goes in the surface's draw.
    const std::vector<int> wide = Darkness(2.0f);
    EXPECT_EQ(Stats::LastDraw().drawCalls, apartDraws - 1);
    // Either way the ring is whole: drawn with its surface, the hull is not lost behind it.
    EXPECT_TRUE(RingWhole(thin));
    EXPECT_TRUE(RingWhole(wide));
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(OutlineTest, AnOutlineThinnerThanAPixelStaysWholeAndKeepsItsWeight) {
    // The rows through the ball's middle four fifths, where the outline crosses each on both sides.
    const int reach = int(0.8f * 0.3f * PixelsPerUnit), top = Side / 2 + reach, foot = Side / 2 - reach;
    long weight[2] = {};
    const float widths[] = {0.3f, 0.6f};
    for (int w = 0; w < 2; ++w) {
        const std::vector<int> dark = Darkness(widths[w]);
        std::vector<int> rows;
        for (int row = foot; row <= top; ++row)
            for (bool left : {true, false})
                rows.push_back(RowInk(dark, row, left));
        std::vector<int> sorted = rows;
        std::sort(sorted.begin(), sorted.end());
        const int median = sorted[sorted.size() / 2];
        ASSERT_GT(median, 0) << "an outline " << widths[w] << " of a pixel wide shows";
        // A row the outline skips would hold no ink at all.
        EXPECT_GT(sorted.front(), median / 3) << "an outline " << widths[w] << " of a pixel wide breaks";
        for (int row = 0; row < Side; ++row)
            for (bool left : {true, false})
                weight[w] += RowInk(dark, row, left);
    }
    // Twice as wide, about twice the ink: the line is not drawn as a whole pixel.
    EXPECT_GT(double(weight[1]) / double(weight[0]), 1.6);
    EXPECT_LT(double(weight[1]) / double(weight[0]), 2.4);
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(OutlineTest, AShapeFarBelowTheGroundKeepsItsOutlineUnderneath) {
    // A cat on a screen stands in the canvas's units, low on the screen far below the stage's
    // ground: no ground is near it to keep the line under its foot from.
    const int foot = Side / 2 - int(0.3f * PixelsPerUnit);
    auto inkUnder = [&](const std::vector<int>& dark) {
        int ink = 0;
        for (int row = foot - 3; row <= foot + 1; ++row)
            for (bool left : {true, false})
                ink += RowInk(dark, row, left);
        return ink;
    };
    const int onStage = inkUnder(Darkness(2.0f));
    ASSERT_GT(onStage, 0);
    constexpr float FarBelow = -700;
    pebble->SetPosition(Vec3(0, FarBelow, 0));
    camera->gameObject().SetPosition(Vec3(0, FarBelow, -10));
    EXPECT_GT(inkUnder(Darkness(2.0f)), onStage / 2);
    EXPECT_EQ(Faults::Count(), 0u);
}
