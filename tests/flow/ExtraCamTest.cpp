/*
 * Checks the extra camera's viewport arithmetic, its switching on and off, and its shake. The
 * viewport depends on the screen ratio held by the GameManager singleton, so tests that compare
 * rectangles set that ratio first through Shape. The shake is followed frame by frame through the
 * object's height.
 */
#include "flow/ExtraCam.h"
#include "FlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "flow/GameManager.h"

#include <algorithm>

using namespace mb;

namespace {

class ExtraCamTest : public FlowFixture {
protected:
    // Writes the ratio straight into the singleton, so the expected rectangles do not depend on
    // the window's real size.
    static void Shape(float factorReal) { GameManager::Instance().screenRatioFactor_real = factorReal; }
    static void ExpectRect(Vec4 got, Vec4 want) {
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-5f) << "component " << i;
    }
};

} // namespace

// A ratio above 1 shrinks the height and one below 1 the width, and the window is centred again
// after that. For 1.2 the height is 0.5 / 1.2 = 0.417 and the bottom edge (1 - 0.417) / 2 = 0.292;
// for 0.8 the width is 0.64 and the left edge 0.18. A y of 192 lifts the bottom edge by 0.1, from
// 0.25 to 0.35.
TEST_F(ExtraCamTest, TheWindowKeepsTheScreensAspectCentredAcross) {
    struct Case {
        float factor;
        int x, y;
        Vec4 want;
    } cases[] = {
        {1.0f, 0, 0, {0.1f, 0.25f, 0.8f, 0.5f}},
        {1.0f, 300, 0, {0.1f, 0.25f, 0.8f, 0.5f}}, // x is not used
        {1.2f, 0, 0, {0.1f, (1 - 0.5f / 1.2f) * 0.5f, 0.8f, 0.5f / 1.2f}},
        {0.8f, 0, 0, {(1 - 0.8f * 0.8f) * 0.5f, 0.25f, 0.8f * 0.8f, 0.5f}},
        {1.0f, 0, 192, {0.1f, 0.35f, 0.8f, 0.5f}},
    };
    for (const Case& c : cases) {
        Shape(c.factor);
        ExpectRect(ExtraCam::Calc_ExtraCamRect(c.x, c.y, 0.8f, 0.5f), c.want);
    }
}

TEST_F(ExtraCamTest, AScreenTurnsTheCameraOnWithAPoseAndOffAgain) {
    GameObject* object = GameObject::Create("ExtraCam");
    // The camera has to be on the object before ExtraCam, which is expected to switch it off as
    // soon as it is added, with no frame run in between.
    Camera* camera = object->AddComponent<Camera>();
    ExtraCam* extra = object->AddComponent<ExtraCam>();
    EXPECT_EQ(ExtraCam::Instance(), extra);
    EXPECT_FALSE(camera->enabled()) << "off until a screen wants it";
    // A second one is not the instance.
    GameObject::Create("Another")->AddComponent<ExtraCam>();
    EXPECT_EQ(ExtraCam::Instance(), extra);

    Shape(1);
    // The last argument picks how the camera clears: false fills with the background colour, true
    // clears depth only, as the second call below shows.
    extra->ExtraCamOn({-1, 1.3f, 1}, {30, 135, 0}, 1.04f, 0, 0, 0.8f, 0.5f, false);
    EXPECT_TRUE(camera->enabled());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.04f);
    EXPECT_EQ(camera->clear, int(Camera::Clear::Solid));
    EXPECT_EQ(camera->background, ExtraCam::BackgroundColor);
    EXPECT_NEAR(object->position().y, 1.3f, 1e-5f);
    ExpectRect(camera->viewport, {0.1f, 0.25f, 0.8f, 0.5f});
    extra->ExtraCam_SetRect(0, 0, 1, 1);
    ExpectRect(camera->viewport, {0, 0, 1, 1});
    extra->ExtraCamOn({0, 0, 0}, {0, 0, 0}, 2, 0, 0, 1, 1, true);
    EXPECT_EQ(camera->clear, int(Camera::Clear::Depth));
    extra->ExtraCamOff();
    EXPECT_FALSE(camera->enabled());
}

// The observatory's strike shakes the camera: up, then down past where it stood, smaller each time,
// and back to its place within a second or so.
TEST_F(ExtraCamTest, AShakeSwingsToBothSidesAndEndsWhereItStarted) {
    GameObject* object = GameObject::Create("ExtraCam");
    object->AddComponent<Camera>();
    ExtraCam* extra = object->AddComponent<ExtraCam>();
    extra->ExtraCamOn({0, 1, -10}, {0, 0, 0}, 0.45f, 0, 0, 1, 1, false);
    extra->ShakeExtraCam();
    // Both extremes start at the resting height, so a shake that swings to one side only leaves
    // the other at 1 and fails.
    float highest = 1, lowest = 1;
    // 45 frames of a thirtieth make one and a half seconds, time enough for the shake to die out.
    for (int frame = 0; frame < 45; ++frame) {
        Frames(1);
        highest = std::max(highest, object->position().y);
        lowest = std::min(lowest, object->position().y);
    }
    EXPECT_GT(highest, 1.01f);
    EXPECT_LT(highest, 1.021f);
    EXPECT_LT(lowest, 0.998f);
    // The comparison is nearly exact, so a shake that adds up offsets and leaves a small remainder
    // would fail here.
    EXPECT_FLOAT_EQ(object->position().y, 1);
}
