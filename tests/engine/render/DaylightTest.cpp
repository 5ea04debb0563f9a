#include "engine/render/Daylight.h"
#include "engine/core/EngineFixture.h"
#include "engine/render/Lighting.h"

using namespace mb;

namespace {

class DaylightTest : public test::EngineTest {};

// The sun in the frame of an upright model turned to a camera of that rotation: x to the
// picture's right, y up, z toward the camera across the ground.
Vec3 SunOnUprightModelBefore(Quat cameraRotation) {
    const Vec3 ahead = cameraRotation * Vec3(0, 0, 1);
    const Vec3 front = glm::normalize(-Vec3(ahead.x, 0, ahead.z));
    const Vec3 up(0, 1, 0);
    const Vec3 right = glm::cross(up, front);
    const Vec3 sun = Lighting::sunDirection();
    return {glm::dot(sun, right), glm::dot(sun, up), glm::dot(sun, front)};
}

// A window's models stand upright before a camera looking straight along +z: they are lit from the
// same height and side as the stage's cats standing before the stage camera, which looks down on
// them (lit from the camera's own frame instead, the sun came in low from the front and every face
// was flat), and the stage's light comes back afterwards.
TEST_F(DaylightTest, AWindowsUprightModelsAreLitAsTheStagesCats) {
    const Quat stage = math::Euler(Lighting::StageCameraAngles);
    const Vec3 onStage = SunOnUprightModelBefore(stage);
    ASSERT_GT(onStage.y, 0.6f) << "the stage's sun stands high over its cats";
    const Vec3 stageSun = Lighting::sunDirection();
    const Quat canvas(1, 0, 0, 0);
    ASSERT_LT(SunOnUprightModelBefore(canvas).z, 0) << "the stage's sun leaves the window's faces in shade";
    {
        const Daylight light(Color::White(), canvas);
        EXPECT_NEAR(glm::distance(SunOnUprightModelBefore(canvas), onStage), 0, 1e-4f);
    }
    EXPECT_NEAR(glm::distance(Lighting::sunDirection(), stageSun), 0, 1e-6f);
    const Daylight same(Color::White(), stage);
    EXPECT_NEAR(glm::distance(Lighting::sunDirection(), stageSun), 0, 1e-4f);
}

} // namespace
