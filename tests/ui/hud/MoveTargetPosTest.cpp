// The slide of a HUD object between the place it was made at and its target: steady or easing,
// after its delay, turned round halfway, and switching itself off once home.
#include "ui/hud/MoveTargetPos.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"

#include <cmath>
#include <string>

using namespace mb;
using namespace mb::test;

namespace {

class MoveTargetPosTest : public EngineTest {
protected:
    // A mover made at x 100, its target at x 0, with the template's settings.
    // Each with a template of its own, as templates are read once.
    MoveTargetPos& Mover(const std::string& settings = "") {
        const std::string name = "mover" + std::to_string(++made_);
        WriteContent("templates/" + name + ".xml", "<template><object name=\"mover\" pos=\"100 0 0\">"
                                                   "<MoveTargetPos targetPos=\"0 0 0\" " +
                                                       settings + "/></object></template>");
        GameObject* made = Templates::Instantiate(name);
        EXPECT_NE(made, nullptr);
        return *made->GetComponent<MoveTargetPos>();
    }
    static float X(const MoveTargetPos& mover) { return mover.gameObject().localPosition().x; }
    static constexpr float Frame = 1.0f / 30;
    int made_ = 0;
};

// A move takes its first step in the frame after it is asked for, at 8 units a second unless the
// template says otherwise, or easing by that share of the way a second.
TEST_F(MoveTargetPosTest, AMoveGoesAtItsSpeedOrEasesAfterAFrame) {
    struct Case {
        std::string settings;
        float afterAFrame;
    } const cases[] = {
        {"", 100 - 8 * Frame}, {"speed=\"60\"", 100 - 60 * Frame}, {"lerp=\"true\"", 100 - 100 * 8 * Frame}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        MoveTargetPos& mover = Mover(c.settings);
        EXPECT_EQ(mover.originPos, Vec3(100, 0, 0));
        mover.MoveOn(true);
        EXPECT_TRUE(mover.moveOn);
        EXPECT_EQ(X(mover), 100) << "nothing moves in the frame it is asked";
        Frames(1);
        EXPECT_NEAR(X(mover), c.afterAFrame, 1e-3f);
        GameObject::Destroy(&mover.gameObject());
    }
}

TEST_F(MoveTargetPosTest, AskedAgainItGoesOnAndTurnedRoundItComesBackFromWhereItIs) {
    MoveTargetPos& mover = Mover("speed=\"300\"");
    mover.MoveOn(true);
    Frames(5);
    const float halfway = X(mover);
    EXPECT_NEAR(halfway, 100 - 300 * 5 * Frame, 1e-3f);
    mover.MoveOn(true);
    Frames(1);
    EXPECT_NEAR(X(mover), halfway - 300 * Frame, 1e-3f) << "asking again neither restarts nor waits";
    mover.MoveOnToggle();
    EXPECT_FALSE(mover.moveOn);
    Frames(31);
    EXPECT_EQ(X(mover), 100) << "back home";
    mover.MoveOnToggle();
    Frames(31);
    EXPECT_EQ(X(mover), 0) << "and out to the target again";
    // A new origin and a target on one axis of the world position.
    mover.SetOriginPos(Vec3(50, 0, 0));
    mover.SetTargetPosAxis(1, 20);
    EXPECT_EQ(mover.targetPos, Vec3(0, 20, 0));
    mover.MoveOn(false);
    Frames(31);
    EXPECT_EQ(X(mover), 50);
}

// Each move waits its delay first and takes its first step in the frame the wait ends.
TEST_F(MoveTargetPosTest, ADelayedMoveStartsWhenItsDelayIsOver) {
    MoveTargetPos& mover = Mover("delay=\"0.49\" speed=\"30\"");
    mover.MoveOn(true);
    Frames(14);
    EXPECT_EQ(X(mover), 100);
    Frames(1);
    EXPECT_NEAR(X(mover), 99, 1e-3f);
}

// With autoDisable the object goes out once home; shown again it starts at home and, playing
// automatically, sets off at once.
TEST_F(MoveTargetPosTest, HomeItSwitchesItselfOffAndShownAgainItSetsOutAtOnce) {
    MoveTargetPos& mover = Mover("speed=\"300\" autoDisable=\"true\" playAutomatically=\"true\"");
    EXPECT_TRUE(mover.moveOn) << "it set out as it was made";
    Frames(15);
    EXPECT_EQ(X(mover), 0);
    mover.MoveOn(false);
    Frames(15);
    EXPECT_FALSE(mover.gameObject().activeSelf());
    EXPECT_EQ(X(mover), 100);
    mover.MoveOn(true);
    EXPECT_FALSE(mover.moveOn) << "a hidden mover stays";
    mover.gameObject().SetLocalPosition(Vec3(70, 0, 0));
    mover.gameObject().SetActive(true);
    EXPECT_EQ(X(mover), 100);
    EXPECT_TRUE(mover.moveOn);
    Frames(2);
    EXPECT_LT(X(mover), 100);
}

} // namespace
