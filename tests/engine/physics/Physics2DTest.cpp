/*
 * Steps the 2D physics world by frames and checks that bodies and game objects keep each other's
 * positions: simulated bodies write back to their objects, and objects moved by code move their
 * bodies. Hinges, ray casts and the reading of shape text are tested on the same small bodies. A
 * test builds its scene with the fixture, runs enough frames for the motion to finish, then
 * compares within a tolerance. Frames run at 30 a second, so 90 of them are three seconds.
 */
#include "engine/core/EngineFixture.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Hinge2D.h"
#include "engine/physics/Physics2DWorld.h"

#include <cmath>

namespace mb::test {
namespace {

class Physics2DTest : public EngineTest {
protected:
    // The object is hidden while it is put together, so the body first becomes active with its
    // layer, place, kind and shapes already set.
    GameObject* Body(const char* name, Vec3 position, int kind, const char* shapes,
                     GameObject* parent = nullptr, int layer = 0) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetActive(false);
        object->SetLayer(layer);
        object->SetLocalPosition(position);
        auto* body = object->AddComponent<Body2D>();
        body->kind = kind;
        body->shapes = shapes;
        object->SetActive(true);
        return object;
    }
    static constexpr int Static = int(Body2D::Kind::Static), Kinematic = int(Body2D::Kind::Kinematic),
                         Dynamic = int(Body2D::Kind::Dynamic);

    // The turn of an object about z in degrees, counter-clockwise as the camera sees it.
    static float Turn(const GameObject& object) {
        // Follows where the object's own x axis points in the world, so parents' turns count too.
        // The result lies between -180 and 180.
        Vec3 x = object.rotation() * Vec3(1, 0, 0);
        return std::atan2(x.y, x.x) * math::Rad2Deg;
    }
};

TEST_F(Physics2DTest, ABallFallsOntoTheFloorAndRestsThereWrittenBackToItsObject) {
    Body("floor", {0, -1, 0}, Static, "box 10 1");
    GameObject* ball = Body("ball", {0.3f, 4, 2}, Dynamic, "circle .5");
    Frames(90);
    // The floor's top is at -0.5; the ball's centre rests a radius above it, its depth untouched.
    EXPECT_NEAR(ball->position().y, 0, 0.02f);
    EXPECT_NEAR(ball->position().x, 0.3f, 0.02f);
    EXPECT_FLOAT_EQ(ball->position().z, 2);
}

TEST_F(Physics2DTest, AnObjectMovedByGameCodeJumpsAtRestWhileHiddenBodiesTakeNoPart) {
    // Wide enough, from -10 to 10, to catch a ball at either x = 5 or x = -5.
    Body("floor", {0, -1, 0}, Static, "box 20 1");
    GameObject* ball = Body("ball", {0, 0, 0}, Dynamic, "circle .5");
    Frames(30);
    ball->SetLocalPosition({5, 3, 0});
    Frames(1);
    EXPECT_NEAR(ball->position().x, 5, 0.01f);
    // One frame of falling from rest costs only about a hundredth of a unit. Speed made out of the
    // jump itself would show here.
    EXPECT_GT(ball->position().y, 2.9f);
    // Hidden, the ball neither falls nor stops another; shown elsewhere, it starts from there.
    ball->SetActive(false);
    // Starts about where the ball was hidden. Were the ball still taking part, the two would
    // collide or stack, and this one would not come to rest at 0 on x = 5.
    GameObject* other = Body("other", {5, 3, 0}, Dynamic, "circle .5");
    Frames(60);
    EXPECT_NEAR(other->position().y, 0, 0.02f);
    ball->SetLocalPosition({-5, 3, 0});
    ball->SetActive(true);
    Frames(60);
    EXPECT_NEAR(ball->position().x, -5, 0.02f);
    EXPECT_NEAR(ball->position().y, 0, 0.02f);
}

TEST_F(Physics2DTest, AHingeMotorTurnsCounterClockwiseForPositiveSpeedUpToItsLimit) {
    // Without gravity the motor alone turns the finger, so the angles depend only on speed, time
    // and limits.
    Physics2DWorld::SetGravity({0, 0});
    GameObject* head = Body("head", {0, 0, 0}, Kinematic, "circle .2");
    GameObject* finger = Body("finger", {0, 0, 0}, Dynamic, "box .1 1 0 -.5", head);
    auto* hinge = finger->AddComponent<Hinge2D>();
    hinge->connected = head;
    hinge->lowerAngle = -10;
    hinge->upperAngle = 30;
    hinge->maxMotorTorque = 100;
    // The joint is checked after a frame has run with both bodies and the hinge in place.
    Frames(1);
    ASSERT_TRUE(hinge->IsJoined());
    hinge->SetMotorSpeed(150);
    hinge->EnableMotor(true);
    Frames(6);
    // 150 degrees a second for a fifth of a second, less the first step's start.
    EXPECT_GT(hinge->Angle(), 20);
    EXPECT_GT(Turn(*finger), 20);
    Frames(30);
    // The motor is still on, so this shows the upper limit holding against it. The head does not
    // turn, so the finger's turn in the world equals the hinge's angle.
    EXPECT_NEAR(hinge->Angle(), 30, 1);
    EXPECT_NEAR(Turn(*finger), 30, 1);
    hinge->SetMotorSpeed(-150);
    // From 30 to -10 is 40 degrees, about 0.27 s at this speed. One second leaves time to reach
    // the lower limit and stay there.
    Frames(30);
    EXPECT_NEAR(hinge->Angle(), -10, 1);
}

TEST_F(Physics2DTest, AKinematicHeadCarriesWhatItHoldsAndJumpsWithItsFingers) {
    GameObject* head = Body("head", {0, 0, 0}, Kinematic, "circle .2");
    GameObject* finger = Body("finger", {0, 0, 0}, Dynamic, "box .1 1 0 -.5", head);
    finger->AddComponent<Hinge2D>()->connected = head;
    Frames(5);
    // A slow lift takes the hanging finger along on its hinge.
    for (int i = 0; i < 30; ++i) {
        // Thirty steps of 0.05 lift the head 1.5 units in a second.
        head->SetLocalPosition(head->localPosition() + Vec3(0, 0.05f, 0));
        Frames(1);
    }
    EXPECT_NEAR(finger->position().y, head->position().y, 0.05f);
    // A far jump takes the finger with it at once, not flung after the head.
    head->SetLocalPosition({40, 10, 0});
    Frames(1);
    EXPECT_NEAR(finger->position().x, 40, 0.1f);
    EXPECT_NEAR(finger->position().y, 10, 0.1f);
}

TEST_F(Physics2DTest, ARayDownFindsTheFirstBodyOnItsLayers) {
    Physics2DWorld::SetGravity({0, 0});
    constexpr int BallLayer = 12;
    // The lower ball is made first, so a ray that took the first body made rather than the nearest
    // would fail.
    Body("low", {0, -3, 0}, Static, "circle .5", nullptr, BallLayer);
    Body("high", {0.2f, -1, 0}, Static, "circle .5", nullptr, BallLayer);
    Body("other layer", {0, 0, 0}, Static, "circle .5", nullptr, 3);
    Frames(1);
    Vec2 point;
    GameObject* hit = Physics2DWorld::Raycast({0, 2}, {0, -1}, 100, 1 << BallLayer, &point);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetName(), "high");
    EXPECT_GT(point.y, -1);
    // The ray ends at y = -0.5. At x = 0 the upper ball's surface is at -1 + sqrt(0.25 - 0.04),
    // about -0.54, so the ray stops just short of it.
    EXPECT_EQ(Physics2DWorld::Raycast({0, 2}, {0, -1}, 2.5f, 1 << BallLayer), nullptr);
    EXPECT_EQ(Physics2DWorld::Raycast({5, 2}, {0, -1}, 100, 1 << BallLayer), nullptr);
}

TEST_F(Physics2DTest, AShapeThatReadsAsNoneIsAFault) {
    // The first shape reads well and the second does not, so one bad entry in the list is enough
    // to record a fault.
    Body("odd", {0, 0, 0}, Static, "circle .5; triangle 1 2");
    EXPECT_FALSE(Faults::Entries().empty());
    // Takes away the expected fault so that it does not outlast this test.
    Faults::Clear();
}

} // namespace
} // namespace mb::test
