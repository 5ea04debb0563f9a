// Straight moves and turns of a body off the navigation, and points round a place; the listener
// that passes the clips' events on and turns the head to the camera.
#include "CatsFixture.h"
#include "cats/AnimationListener.h"
#include "cats/UnitMoves.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/Work.h"
#include "foundation/OrvetCoroutine.h"

namespace mb {
namespace {

class UnitMovesTest : public CatsFixture {
protected:
    Ref<GameObject> Body(Vec3 at) {
        GameObject* body = GameObject::Create("body");
        body->SetPosition(at);
        return Ref<GameObject>(body);
    }
    // Runs the routine with frames of `step` seconds; answers the frames it took.
    static int Run(Routine routine, double step, int most = 200) {
        RoutineHandle handle = OrvetCoroutine::Start(std::move(routine), "test");
        int frames = 0;
        while (Routines::IsRunning(handle) && frames < most) {
            Frames(1, step);
            ++frames;
        }
        return frames;
    }
};

TEST_F(UnitMovesTest, AMoveLandsExactlyAndTakesOneStepPerSpeedTimesFrame) {
    struct Case {
        float distance;
        int frames;
    };
    for (Case c : {Case{0, 1}, Case{0.7f, 1}, Case{1.5f, 2}}) {
        SCOPED_TRACE(c.distance);
        Ref<GameObject> body = Body(Vec3(0));
        const Vec3 goal(c.distance, 0, 0);
        // Each frame moves at most speed x frame; standing there already still takes a frame.
        EXPECT_EQ(Run(UnitMoves::MoveDest(body, goal, 4, 20), 0.25), c.frames);
        EXPECT_EQ(body->position(), goal);
    }
}

TEST_F(UnitMovesTest, AMoveStraightUpDoesNotTurnAndATurnLastsJustOverASecond) {
    Ref<GameObject> body = Body(Vec3(0));
    const Quat facing = body->rotation();
    Run(UnitMoves::MoveDest(body, Vec3(0, 1, 0), 2, 20), 0.25);
    EXPECT_EQ(body->rotation(), facing);
    EXPECT_EQ(Run(UnitMoves::RotateLookPos(body, Vec3(3, 1, 0), 100), 0.3), 4);
    EXPECT_EQ(Run(UnitMoves::RotateLookPos(body, Vec3(3, 1, 0), 1), 0.25), 5);
}

TEST_F(UnitMovesTest, ACatLeavesTheNavigationOnThePlacesApproachSideAtItsOwnDistance) {
    // A place at (2, 0, 1) with its cat point raised on its right; some places add an approach point
    // in front, which then decides the side.
    struct Case {
        bool approach;
        float distance;
        Vec3 expected;
    };
    for (Case c : {Case{false, 0.4f, Vec3(2.4f, 0, 1)}, Case{false, 0.7f, Vec3(2.7f, 0, 1)},
                   Case{true, 0.7f, Vec3(2, 0, 1.7f)}}) {
        SCOPED_TRACE(c.distance);
        Work work;
        GameObject* place = GameObject::Create("place");
        place->SetPosition(Vec3(2, 0, 1));
        GameObject::Create("unitPos", place)->SetLocalPosition(Vec3(0.1f, 0.3f, 0));
        if (c.approach) GameObject::Create("d_move", place)->SetLocalPosition(Vec3(0, 0, 0.5f));
        work._place = Ref<GameObject>(place);
        work._info = Ref<WorkPlaceInfo>(place->AddComponent<WorkPlaceInfo>());
        const Vec3 at = UnitMoves::ApproachPoint(work, c.distance);
        EXPECT_NEAR(glm::distance(at, c.expected), 0, 1e-5f) << at.x << " " << at.y << " " << at.z;
    }
    // A cat point right on the place: straight ahead, on the ground.
    EXPECT_EQ(UnitMoves::StepAwayPoint(Vec3(1, 0.5f, 1), Vec3(1, 2, 1), 0.5f), Vec3(1, 0, 1.5f));
}

TEST_F(UnitMovesTest, PointsRoundANodeComeFromTheirTables) {
    for (int draw = 0; draw < 20; ++draw) {
        const Vec3 doubled = UnitMoves::TransAroundPos(nullptr, 2, false);
        EXPECT_NEAR(std::max(std::abs(doubled.x), std::abs(doubled.z)),
                    doubled.x * doubled.z == 0 ? 1.7f : 1.2f, 1e-5f);
        // Without the points behind, none lies behind the place.
        EXPECT_GE(doubled.z, -1.2f - 1e-5f);
        const Vec3 unscaled = UnitMoves::TransAroundPos(nullptr, -1, true);
        EXPECT_NEAR(std::max(std::abs(unscaled.x), std::abs(unscaled.z)),
                    unscaled.x * unscaled.z == 0 ? 0.85f : 0.6f, 1e-5f);
    }
    EXPECT_FALSE(UnitMoves::IsZero(Vec3(0.001f, 0, 0)));
    EXPECT_TRUE(UnitMoves::IsZero(Vec3(0.0009f, -0.0009f, 0)));
}

class AnimationListenerTest : public CatsFixture {};

TEST_F(AnimationListenerTest, EventsReachTheirCallbacksAndNoneIsNeeded) {
    std::shared_ptr<Unit> unit = factory->SetUnit(Record(23, 1));
    AnimationListener& listener = *unit->_animListener;
    listener.SetEvent("3");
    listener.FootStep();
    listener.RideMoveStart();
    std::vector<int> heard;
    listener.onEvent = [&](const std::shared_ptr<Unit>& who, int value) {
        EXPECT_EQ(who, unit);
        heard.push_back(value);
    };
    listener.onEvent_rest = [&](const std::shared_ptr<Unit>&, int value) { heard.push_back(100 + value); };
    listener.SetEvent("3");
    listener.RestMotion("0");
    EXPECT_EQ(heard, (std::vector<int>{3, 100}));
}

TEST_F(AnimationListenerTest, TheHeadLooksAtTheCameraOnlyFromABodyFacingIt) {
    std::shared_ptr<Unit> unit = factory->SetUnit(Record(23, 1));
    AnimationListener& listener = *unit->_animListener;
    unit->_body->SetRotation(math::LookRotation(Vec3(1, 0, -1), Vec3(0, 1, 0)));
    listener.LookCamera(2);
    EXPECT_EQ(listener.lookAtMode, 0);
    unit->_body->SetRotation(math::LookRotation(Vec3(0, 0, 1), Vec3(0, 1, 0)));
    listener.LookCamera(2);
    EXPECT_EQ(listener.lookAtMode, 1);
    Seconds(0.5);
    // A second look restarts the hold: 2 s towards the camera, 1 s back, then the clip's pose.
    listener.LookCamera(2);
    Seconds(1.9);
    EXPECT_EQ(listener.lookAtMode, 1);
    Seconds(0.2);
    EXPECT_EQ(listener.lookAtMode, -1);
    Seconds(1);
    EXPECT_EQ(listener.lookAtMode, 0);
}

} // namespace
} // namespace mb
