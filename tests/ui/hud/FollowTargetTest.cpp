#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/widgets/ColorBox.h"
#include "engine/widgets/WidgetTree.h"
#include "ui/hud/UIFollowTarget.h"

using namespace mb;
using namespace mb::test;

namespace {

bool Drawn(const Widget* widget) {
    for (const WidgetTree::Item& item : WidgetTree::Collect())
        if (item.widget == widget) return true;
    return false;
}

} // namespace

// A bubble over a cat that walks off the screen is neither drawn nor pressed at the screen's edge,
// and stands over the cat again once it is back.
TEST_F(EngineTest, AFollowerIsOutOfSightWhileItsPointIsOffTheScreen) {
    GameObject* eye = GameObject::Create("eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    eye->SetLocalPosition({0, 0, -10});
    GameObject* bubble = GameObject::Create("bubble");
    UIFollowTarget* follow = bubble->AddComponent<UIFollowTarget>();
    follow->edgeLow = follow->edgeHigh = {80, 300};
    GameObject* body = GameObject::Create("body", bubble);
    ColorBox* box = body->AddComponent<ColorBox>();
    box->raycast = true;

    struct Step {
        Vec3 world;
        bool shown;
    } steps[] = {{{0, 0, 0}, true}, {{100, 0, 0}, false}, {{100, 3, 0}, false}, {{0.5f, 0, 0}, true}};
    for (const Step& step : steps) {
        follow->SetTargetPos(step.world);
        Frames(1);
        EXPECT_EQ(Drawn(box), step.shown) << step.world.x;
        EXPECT_EQ(WidgetTree::TopmostAt({bubble->position().x, bubble->position().y}) == body, step.shown)
            << step.world.x;
    }
    EXPECT_EQ(bubble->position().z, 0) << "back on the canvas";
    EXPECT_GT(bubble->position().x, 0);
}
