// Objects that keep to another: at an offset, trailing it, or turning with one of its angles.
#include "engine/animation/FollowDegree.h"
#include "engine/animation/FollowTarget.h"
#include "engine/animation/FollowTargetLateUpdate.h"
#include "engine/core/EngineFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

bool Near(Vec3 a, Vec3 b) {
    return glm::length(a - b) < 1e-4f;
}

} // namespace

TEST_F(EngineTest, AFollowerKeepsItsOffsetFromWhereverItsTargetGoes) {
    GameObject* cat = GameObject::Create("cat");
    GameObject* shadow = GameObject::Create("shadow");
    shadow->SetPosition({7, 7, 7});
    auto* follow = shadow->AddComponent<FollowTarget>();
    Frames(1);
    EXPECT_TRUE(Near(shadow->position(), {7, 7, 7})) << "no target: it stays";
    follow->SetTarget(cat);
    follow->SetOffset({0, 0.5f, -1});
    cat->SetPosition({2, 0, 3});
    Frames(1);
    EXPECT_TRUE(Near(shadow->position(), {2, 0.5f, 2}));
    cat->SetPosition({-4, 1, 0});
    Frames(1);
    EXPECT_TRUE(Near(shadow->position(), {-4, 1.5f, -1}));
}

TEST_F(EngineTest, ALateFollowerClosesItsShareOfTheGapEachFrame) {
    GameObject* cat = GameObject::Create("cat");
    GameObject* balloon = GameObject::Create("balloon");
    auto* follow = balloon->AddComponent<FollowTargetLateUpdate>();
    EXPECT_EQ(follow->speed, 3);
    follow->SetTarget(cat);
    follow->SetOffset({0, 2, 0});
    cat->SetPosition({10, 0, 0});
    // A thirtieth of a second at 3 a second closes a tenth of the gap.
    Frames(1, 1.0 / 30.0);
    EXPECT_TRUE(Near(balloon->position(), {1, 0.2f, 0}));
    // Half a second at 3 would be more than the whole gap: it arrives, and goes no further.
    Frames(1, 0.5);
    EXPECT_TRUE(Near(balloon->position(), {10, 2, 0}));
    follow->SetSpeed(1);
    cat->SetPosition({0, 0, 0});
    Frames(1, 0.25);
    EXPECT_TRUE(Near(balloon->position(), {7.5f, 2, 0}));
}

TEST_F(EngineTest, ADegreeFollowerAddsTheTargetsAngleToItsOwnOnceSynced) {
    GameObject* axle = GameObject::Create("axle");
    GameObject* wheel = GameObject::Create("wheel");
    wheel->SetLocalEulerAngles({0, 0, 10});
    auto* follow = wheel->AddComponent<FollowDegree>();
    follow->SetTarget(axle);
    follow->targetObjectDir = {0, 1, 0};
    follow->currentObjectDir = {0, 0, 1};
    axle->SetLocalEulerAngles({5, 30, 0});
    Frames(1);
    EXPECT_TRUE(Near(wheel->localEulerAngles(), {0, 0, 10})) << "not synced: it keeps its own";
    follow->SetSync(true);
    EXPECT_TRUE(Near(follow->offset, {0, 0, 10}));
    Frames(1);
    EXPECT_FLOAT_EQ(follow->ChangeValue(), 30);
    EXPECT_TRUE(Near(wheel->localEulerAngles(), {0, 0, 40}));
    // The first picked axis of the target wins: x before y.
    follow->targetObjectDir = {1, 1, 0};
    Frames(1);
    EXPECT_TRUE(Near(wheel->localEulerAngles(), {0, 0, 15}));
    follow->SetSync(false);
    axle->SetLocalEulerAngles({0, 90, 0});
    Frames(1);
    EXPECT_TRUE(Near(wheel->localEulerAngles(), {0, 0, 15}));
}
