// The balloon's pass: where it comes in from and which way it flies.
#include "cats/CatsFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "stage/living/Balloon_Root.h"

namespace mb {
namespace {

class BalloonPassTest : public CatsFixture {};

// A pass starts below the camera, either at its right flying away from it or further right and
// ahead flying across the view, wherever the camera stands; both ways come up.
TEST_F(BalloonPassTest, APassStartsBesideTheCameraOneOfTwoWays) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->AddComponent<Camera>();
    eye->SetTag("MainCamera");
    const Vec3 camera(12, 9, -20);
    eye->SetPosition(camera);
    ASSERT_EQ(Camera::main(), eye->GetComponent<Camera>());
    GameObject* made = Templates::Instantiate("Living/Balloon");
    ASSERT_NE(made, nullptr);
    auto* balloon = made->GetComponent<Balloon_Root>();
    ASSERT_NE(balloon, nullptr);
    Random::Seed(3);
    int side = 0, front = 0;
    for (int pass = 0; pass < 20; ++pass) {
        balloon->ShowBalloon(false);
        const Vec3 at = balloon->gameObject().position();
        if (balloon->moveDir == Vec3(0, 0, -1)) {
            ++side;
            EXPECT_EQ(at, camera + Vec3(5, -3.5f, 0)) << pass;
        } else {
            ++front;
            EXPECT_EQ(balloon->moveDir, Vec3(-1, 0, 0)) << pass;
            EXPECT_EQ(at, camera + Vec3(9, -3.5f, -5)) << pass;
        }
    }
    EXPECT_GT(side, 0);
    EXPECT_GT(front, 0);
}

} // namespace
} // namespace mb
