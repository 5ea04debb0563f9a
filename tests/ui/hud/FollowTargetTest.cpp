#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ColorBox.h"
#include "engine/widgets/WidgetTree.h"
#include "ui/hud/UIFollowTarget.h"

#include <cmath>
#include <string>

using namespace mb;
using namespace mb::test;

namespace {

bool Drawn(const Widget* widget) {
    for (const WidgetTree::Item& item : WidgetTree::Collect())
        if (item.widget == widget) return true;
    return false;
}

// The stage camera, looking at the world's origin, and a follower with nothing on it yet.
UIFollowTarget* Follower() {
    GameObject* eye = GameObject::Create("eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    eye->SetLocalPosition({0, 0, -10});
    return GameObject::Create("bubble")->AddComponent<UIFollowTarget>();
}

} // namespace

// A bubble over a cat that walks off the screen is neither drawn nor pressed at the screen's edge,
// and stands over the cat again once it is back.
TEST_F(EngineTest, AFollowerIsOutOfSightWhileItsPointIsOffTheScreen) {
    UIFollowTarget* follow = Follower();
    GameObject* bubble = &follow->gameObject();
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
    EXPECT_EQ(bubble->position().z, 0) << "it stays on the canvas";
    EXPECT_GT(bubble->position().x, 0);
}

// Off the screen the follower switches its children off, and on again when its point comes back;
// the point is raised by extraPos and seen through the camera the follower is given.
TEST_F(EngineTest, AFollowerSwitchesItsChildrenAndSeesItsRaisedPointThroughItsCamera) {
    UIFollowTarget* follow = Follower();
    GameObject* bubble = &follow->gameObject();
    GameObject* body = GameObject::Create("body", bubble);
    GameObject* tail = GameObject::Create("tail", bubble);
    follow->extraPos = {0, 1, 0};
    follow->SetTargetPos({0, 0, 0});
    Frames(1);
    EXPECT_TRUE(body->activeSelf() && tail->activeSelf());
    EXPECT_NEAR(bubble->position().y, UIFollowTarget::WorldToCanvas({0, 1, 0})->y, 0.5f);
    follow->SetTargetPos({100, 0, 0});
    Frames(1);
    EXPECT_FALSE(body->activeSelf() || tail->activeSelf());
    EXPECT_EQ(bubble->position().z, 0);

    GameObject* other = GameObject::Create("other eye");
    other->SetLocalPosition({100, 0, -10});
    follow->gameCamera = Ref<Camera>(other->AddComponent<Camera>());
    Frames(1);
    EXPECT_TRUE(body->activeSelf()) << "its own camera sees the point";
    EXPECT_NEAR(bubble->position().x, 0, 0.5f);
    EXPECT_NEAR(bubble->position().y, UIFollowTarget::WorldToCanvas({0, 1, 0})->y, 0.5f);
}

// With the growth effect a follower whose point comes on the screen grows from nothing to its size
// in about a sixth of a second; without, it is at its size at once.
TEST_F(EngineTest, AFollowerWithTheGrowthEffectGrowsInWhenItShows) {
    for (bool grows : {true, false}) {
        SCOPED_TRACE(grows);
        UIFollowTarget* follow = Follower();
        follow->scaleAni = grows;
        GameObject* bubble = &follow->gameObject();
        GameObject::Create("body", bubble)->AddComponent<ColorBox>();
        follow->SetTargetPos({100, 0, 0});
        Frames(5);
        follow->SetTargetPos({0, 0, 0});
        Frames(1);
        const float first = bubble->localScale().x;
        if (grows) {
            EXPECT_GT(first, 0);
            EXPECT_LT(first, 1);
        } else {
            EXPECT_EQ(first, 1);
        }
        Frames(5);
        EXPECT_EQ(bubble->localScale(), Vec3(1)) << "in about a sixth of a second";
        GameObject::Destroy(bubble);
        Frames(1);
    }
}

// A bubble over a point near either side slides to stay whole on the canvas, its margin kept, on
// every screen shape the game is tried on, while its tail stays over the point; only a point within
// the bubble's reach of the very edge leaves the tail at the bubble's end.
TEST_F(EngineTest, ASlidingBubbleStaysOnTheCanvasWithItsTailOverThePoint) {
    constexpr float Margin = 30, Inset = 40, Width = 520, Near = 0.5f;
    UIFollowTarget* follow = Follower();
    GameObject* bubble = &follow->gameObject();
    GameObject* body = GameObject::Create("body", bubble);
    body->SetLocalPosition({0, 150, 0});
    GameObject* pill = GameObject::Create("pill", body);
    ColorBox* box = pill->AddComponent<ColorBox>();
    box->width = Width;
    GameObject* tail = GameObject::Create("tail", bubble);
    follow->slide = body;
    follow->tail = tail;
    follow->slideMargin = Margin;
    follow->tailInset = Inset;

    struct Screen {
        int width, height;
    } const screens[] = {{540, 960}, {450, 1000}, {768, 1024}};
    for (Screen screen : screens) {
        Canvas::SetScreen(screen.width, screen.height);
        const float half = Canvas::Size().x * 0.5f;
        const float perUnit = UIFollowTarget::WorldToCanvas({1, 0, 0})->x;
        for (float share : {-0.99f, -0.85f, 0.0f, 0.3f, 0.85f, 0.99f}) {
            follow->SetTargetPos({share * half / perUnit, 0, 0});
            Frames(1);
            const float point = bubble->position().x;
            const Rect shown = box->WorldBounds();
            const std::string where = std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                                      " at " + std::to_string(share);
            EXPECT_GE(shown.x, -half + Margin - Near) << where;
            EXPECT_LE(shown.xMax(), half - Margin + Near) << where;
            const float tip = tail->position().x;
            EXPECT_GE(tip, shown.x + Inset - Near) << where;
            EXPECT_LE(tip, shown.xMax() - Inset + Near) << where;
            if (std::abs(share) <= 0.85f) EXPECT_NEAR(tip, point, Near) << where;
        }
    }
    follow->SetTargetPos({0, 0, 0});
    Frames(1);
    EXPECT_NEAR(body->localPosition().x, 0, Near) << "over the middle it stands over the point";
    Canvas::SetScreen(540, 960);
}

// A bubble whose point lies under a HUD button stands beside it, on the side towards the middle,
// and beside the next button if that one is in the way too; a hidden button and a point clear of
// them leave it over its point.
TEST_F(EngineTest, ABubbleStandsBesideTheButtonsItWouldCover) {
    constexpr float Near = 0.5f;
    UIFollowTarget* follow = Follower();
    GameObject* bubble = &follow->gameObject();
    ColorBox* box = GameObject::Create("body", bubble)->AddComponent<ColorBox>();
    box->width = box->height = 100;
    GameObject* hud = GameObject::Create("hud");
    auto button = [hud](const char* name, Vec2 at) {
        GameObject* object = GameObject::Create(name, hud);
        object->SetLocalPosition({at.x, at.y, 0});
        object->AddComponent<ColorBox>()->width = 120;
        object->AddComponent<Button>();
        return object;
    };
    GameObject* right = button("right", {400, 0});
    button("beside", {280, 0});
    button("left", {-400, 0});
    follow->keepClear = hud;
    const float perUnit = UIFollowTarget::WorldToCanvas({1, 0, 0})->x;
    auto at = [&](float x) {
        follow->SetTargetPos({x / perUnit, 0, 0});
        Frames(1);
        return box->WorldBounds();
    };
    // Under the right button it steps left past it and past its neighbour.
    EXPECT_NEAR(at(400).xMax(), 280 - 60 - UIFollowTarget::KeepClearGap, Near);
    // Under the left one it steps right.
    EXPECT_NEAR(at(-400).x, -400 + 60 + UIFollowTarget::KeepClearGap, Near);
    EXPECT_NEAR(at(0).center().x, 0, Near) << "clear of every button";
    right->SetActive(false);
    EXPECT_NEAR(at(420).center().x, 420, Near) << "a hidden button is no obstacle";
}

// A hint bubble over a point near the column of side buttons slides its pill aside, clear of the
// button, while its tail still points; when no slide on the canvas clears the buttons, it stays
// where the canvas alone would put it.
TEST_F(EngineTest, ASlidingBubbleKeepsItsPillClearOfTheButtonsAndItsTailOverThePoint) {
    constexpr float Width = 500, Reach = 250, Near = 0.5f;
    UIFollowTarget* follow = Follower();
    GameObject* bubble = &follow->gameObject();
    GameObject* body = GameObject::Create("body", bubble);
    body->SetLocalPosition({0, 150, 0});
    ColorBox* pill = GameObject::Create("pill", body)->AddComponent<ColorBox>();
    pill->width = Width;
    pill->height = 80;
    GameObject* tail = GameObject::Create("tail", bubble);
    follow->slide = body;
    follow->tail = tail;
    GameObject* hud = GameObject::Create("hud");
    GameObject* side = GameObject::Create("side", hud);
    side->SetLocalPosition({450, 150, 0});
    side->AddComponent<ColorBox>()->width = 128;
    side->AddComponent<Button>();
    follow->keepClear = hud;
    const float perUnit = UIFollowTarget::WorldToCanvas({1, 0, 0})->x;

    follow->SetTargetPos({300 / perUnit, 0, 0});
    Frames(1);
    EXPECT_NEAR(pill->WorldBounds().xMax(), 450 - 64 - UIFollowTarget::KeepClearGap, Near);
    EXPECT_NEAR(tail->position().x, 300, Near) << "the tail still points";
    EXPECT_NEAR(bubble->position().x, 300, Near) << "the bubble's point stays where it was";

    // A button across the middle too: nothing on the canvas clears both.
    GameObject* wide = GameObject::Create("wide", hud);
    wide->SetLocalPosition({0, 150, 0});
    wide->AddComponent<ColorBox>()->width = 200;
    wide->AddComponent<Button>();
    Frames(1);
    EXPECT_NEAR(pill->WorldBounds().center().x, 540 - Width * 0.5f, Near) << "on the canvas, as before";
    EXPECT_LE(tail->position().x - pill->WorldBounds().center().x, Reach);
}

// A cat's bubble whose spot over the head lies under a HUD button turns beside the head instead, at
// its height on the side towards the middle, its tail towards the head and its icon upright; clear
// of the buttons again, it stands over the head as its template has it.
TEST_F(EngineTest, ABubbleUnderAButtonTurnsBesideItsPointWithItsIconUpright) {
    constexpr float Raise = 120, Near = 0.5f;
    UIFollowTarget* follow = Follower();
    GameObject* bubble = &follow->gameObject();
    GameObject* body = GameObject::Create("body", bubble);
    body->SetLocalPosition({0, Raise, 0});
    ColorBox* box = body->AddComponent<ColorBox>();
    box->width = 112;
    box->height = 126;
    GameObject* icon = GameObject::Create("icon", body);
    GameObject* hud = GameObject::Create("hud");
    GameObject* button = GameObject::Create("gift", hud);
    button->SetLocalPosition({300, Raise + 40, 0});
    button->AddComponent<ColorBox>()->width = 112;
    button->AddComponent<Button>();
    follow->keepClear = hud;
    follow->beside = body;
    follow->upright = icon;
    const float perUnit = UIFollowTarget::WorldToCanvas({1, 0, 0})->x;

    follow->SetTargetPos({300 / perUnit, 0, 0});
    Frames(1);
    EXPECT_NEAR(body->position().x, 300 - Raise, Near) << "beside the point, towards the middle";
    EXPECT_NEAR(body->position().y, 0, Near) << "at the point's height";
    EXPECT_NEAR(body->localEulerAngles().z, 90, Near) << "its tail turned towards the point";
    EXPECT_NEAR(icon->position().y - body->position().y, 0, Near);
    EXPECT_NEAR(std::remainder(icon->localEulerAngles().z, 360.0f), -90, Near) << "the icon upright";
    EXPECT_NEAR(bubble->position().x, 300, Near);

    follow->SetTargetPos({-300 / perUnit, 0, 0});
    Frames(1);
    EXPECT_NEAR(body->localPosition().x, 0, Near) << "clear of the button, over the point again";
    EXPECT_NEAR(body->localPosition().y, Raise, Near);
    EXPECT_NEAR(body->localEulerAngles().z, 0, Near);
    EXPECT_NEAR(icon->localEulerAngles().z, 0, Near);
}

// A keep button over a place near the top of the view would cover the title above it: it stands as
// far below the place instead, and above it again once the place is lower or the title gone.
TEST_F(EngineTest, AButtonThatWouldMeetTheTitleDropsBelowItsPoint) {
    constexpr float Raise = 150, Near = 0.5f;
    UIFollowTarget* follow = Follower();
    GameObject* button = GameObject::Create("button", &follow->gameObject());
    button->SetLocalPosition({0, Raise, 0});
    button->AddComponent<ColorBox>()->height = 128;
    GameObject* title = GameObject::Create("title");
    title->SetLocalPosition({0, 400, 0});
    title->AddComponent<ColorBox>()->height = 144;
    follow->keepOff = title;
    follow->drop = button;
    const float perUnit = UIFollowTarget::WorldToCanvas({0, 1, 0})->y;

    struct Case {
        float pointY;
        bool titleShown;
        float buttonY;
    } cases[] = {
        {0, true, Raise}, {200, true, -Raise}, {300, true, -Raise}, {200, false, Raise}, {0, true, Raise}};
    for (const Case& c : cases) {
        title->SetActive(c.titleShown);
        follow->SetTargetPos({0, c.pointY / perUnit, 0});
        Frames(1);
        EXPECT_NEAR(button->position().y - c.pointY, c.buttonY, Near) << c.pointY << " " << c.titleShown;
    }
}
