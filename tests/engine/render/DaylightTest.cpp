#include "engine/render/Daylight.h"
#include "engine/core/EngineFixture.h"
#include "engine/render/Lighting.h"

using namespace mb;

namespace {

class DaylightTest : public test::EngineTest {};

// How squarely the sun falls on a face turned straight at a camera of that rotation.
float SunOnFaceToward(Quat cameraRotation) {
    const Vec3 towardCamera = -(cameraRotation * Vec3(0, 0, 1));
    return glm::dot(Lighting::sunDirection(), towardCamera);
}

// A window's models are drawn by a camera looking straight along +z, where the stage's sun would
// leave every face turned to it in shade; they are lit as the stage's cats are, and the stage's
// light comes back afterwards.
TEST_F(DaylightTest, AWindowsCameraSeesItsModelsLitAsTheStageCameraSeesTheStage) {
    const Quat stage = math::Euler(Lighting::StageCameraAngles);
    const float onStage = SunOnFaceToward(stage);
    ASSERT_GT(onStage, 0.5f);
    const Vec3 stageSun = Lighting::sunDirection();
    const Quat canvas(1, 0, 0, 0);
    ASSERT_LT(SunOnFaceToward(canvas), 0) << "the stage's sun leaves the window's faces in shade";
    {
        const Daylight light(Color::White(), canvas);
        EXPECT_NEAR(SunOnFaceToward(canvas), onStage, 1e-4f);
    }
    EXPECT_NEAR(glm::distance(Lighting::sunDirection(), stageSun), 0, 1e-6f);
    const Daylight same(Color::White(), stage);
    EXPECT_NEAR(glm::distance(Lighting::sunDirection(), stageSun), 0, 1e-4f);
}

} // namespace
