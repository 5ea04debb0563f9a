// A dressed screen cat among a screen's widgets: sorted with its panel, its head following the
// pointer, eating, the change-clothes motion kept for the next visit, and its random motions.
#include "ScreenCatsFixture.h"
#include "cats/CatBodies.h"
#include "cats/CatEquipment.h"
#include "cats/RandomAnimationPlay.h"
#include "cats/SampleMotion.h"
#include "engine/animation/Animator.h"
#include "engine/core/Template.h"
#include "engine/device/Window.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

#include <cmath>

namespace mb {
namespace {

constexpr int Ginger = 23, ChefHat = 102, Vest = 1;
constexpr float Yaw = 180 - 15;
// The cat's widget is drawn larger, to be looked at; the cat's feet stand behind the cover.
constexpr float PlaceScale = 1.8f, CatY = -170;
constexpr float NodLimit = 40, Degrees = 180 / 3.14159265f;

class ScreenCatTest : public ScreenCatsFixture {
protected:
    // A card at depth 0 behind the cat, the cat's own widget at depth 5 and a cover at depth 10
    // over its lower half.
    SampleMotion& Stage() {
        std::shared_ptr<Unit> unit = factory->SetUnit(Record(Ginger, 1));
        CatEquipment::ChangeEquip(*unit, ChefHat, false);
        CatEquipment::ChangeEquip(*unit, Vest, false);
        Panel("card", 0, {0, 0}, {760, 900});
        GameObject* place = Panel("place", 5, {0, 0}, {0, 0});
        place->SetLocalScale(Vec3(PlaceScale));
        Panel("cover", 10, {0, -400}, {900, 260});
        bodies().SetSampleBodyParent(place);
        bodies().RefreshSampleCat(*unit, true, true);
        bodies().SetSampleCatTransform({0, CatY, -100}, math::Euler(0, Yaw, 0), false, 0, false);
        return *bodies().sampleBody_Cat._motionScript;
    }
    static GameObject* Panel(const std::string& name, int depth, Vec2 at, Vec2 size) {
        GameObject* object = GameObject::Create(name);
        object->SetLocalPosition({at.x, at.y, 0});
        object->AddComponent<mb::Panel>()->depth = depth;
        if (size.x > 0) {
            auto* sprite = GameObject::Create("box", object)->AddComponent<Sprite>();
            sprite->sprite = "box";
            sprite->type = SpriteType::Sliced;
            sprite->SetSize(size.x, size.y);
        }
        return object;
    }
    static void Pointer(WindowEvent::Kind kind, Vec2 canvasPoint) {
        WindowEvent e;
        e.kind = kind;
        const Vec2 px = Canvas::CanvasToScreen(canvasPoint);
        e.x = px.x;
        e.y = px.y;
        e.button = 1;
        Window::Events().Invoke(e);
    }
};

// Held to the cat's right and above its head, the pointer turns the head that way and up; let go,
// the head goes back to looking round. Pictures: the cat looking round, then following the pointer.
TEST_F(ScreenCatTest, TheHeadFollowsThePointerWhileItIsHeld) {
    SampleMotion& motion = Stage();
    Seconds(1);
    Picture("screen-cat.png");
    Pointer(WindowEvent::Kind::PointerMove, {420, 200});
    Pointer(WindowEvent::Kind::PointerDown, {420, 200});
    Seconds(1.5);
    EXPECT_EQ(motion.TouchModeNow(), SampleMotion::Touching);
    EXPECT_GT(motion.curRoll, 20) << "leans towards the pointer";
    EXPECT_GT(motion.curYaw, 20) << "looks up";
    Picture("screen-cat-pointer.png");
    Pointer(WindowEvent::Kind::PointerUp, {420, 200});
    // Held high straight above, the head looks up no further than 40 degrees from level: the idle
    // pose's own upward tilt counts in.
    Pointer(WindowEvent::Kind::PointerDown, {0, 900});
    Seconds(1.5);
    const Vec3 facing = bodies().sampleBody_Cat._headBone->rotation() * Vec3(0, 0, 1);
    EXPECT_LT(std::asin(facing.y) * Degrees, NodLimit + 3);
    EXPECT_GT(std::asin(facing.y) * Degrees, NodLimit - 12) << "still looks well up";
    Picture("screen-cat-high.png");
    Pointer(WindowEvent::Kind::PointerUp, {0, 900});
    Frames(2);
    EXPECT_EQ(motion.TouchModeNow(), SampleMotion::LookAround);
    // A touch below the cat's feet lets the head go at once.
    motion.TouchOn(Canvas::CanvasToScreen({0, -700}));
    EXPECT_EQ(motion.TouchModeNow(), SampleMotion::LookAround);
    // The pointer far to the side turns the head no further than one at the reach.
    motion.TouchOn(Canvas::CanvasToScreen({2000, (CatY + 0.43f * 400) * PlaceScale}));
    Seconds(2);
    EXPECT_NEAR(motion.curRoll, 24, 0.5f);
}

// The nod follows the touch's height in the cat's own units: level at .15 above the feet, 200
// degrees a unit, at most 40 either way.
TEST_F(ScreenCatTest, TheNodFollowsTheTouchHeight) {
    SampleMotion& motion = Stage();
    Frames(1);
    const Vec3 feet = motion.gameObject().position();
    const float unit = motion.gameObject().lossyScale().y;
    struct Case {
        float height, nod;
    } cases[] = {{0.15f, 0}, {0.25f, 20}, {0.05f, -20}, {0.43f, 40}, {-0.15f, -40}};
    for (const Case& c : cases) {
        motion.TouchOn(Canvas::CanvasToScreen({feet.x + 0.05f * unit, feet.y + c.height * unit}));
        EXPECT_EQ(motion.TouchModeNow(), SampleMotion::Touching) << c.height;
        EXPECT_NEAR(motion.TouchNod(), c.nod, 1) << c.height;
    }
}

TEST_F(ScreenCatTest, TheCatEatsAndThenLooksRoundAgain) {
    SampleMotion& motion = Stage();
    Frames(2);
    motion.Feed(1);
    Frames(2);
    const Animator& anim = *bodies().sampleBody_Cat._anim;
    EXPECT_TRUE(anim.IsInTransition() || anim.currentState() == "feed");
    EXPECT_TRUE(motion.IsSpecialMotion());
    Seconds(0.5);
    EXPECT_EQ(anim.currentState(), "feed");
    Picture("screen-cat-eating.png");
    Seconds(0.7);
    EXPECT_EQ(motion.EyeIndex(), 2) << "happy eyes over a full meal";
    Seconds(1.5);
    EXPECT_FALSE(motion.IsFeeding());
    EXPECT_FALSE(motion.IsSpecialMotion());
    EXPECT_EQ(motion.EyeIndex(), 0);
}

// The motion of a piece put on waits for the next visit to the cat and plays once; taking a piece
// off does not replace it.
TEST_F(ScreenCatTest, TheChangeClothesMotionPlaysOnceAtTheNextVisit) {
    Stage();
    CatBodies& services = CatBodies::Instance();
    services.ChangeEquipMotion(0, ChefHat);
    services.ChangeEquipMotion(0, 0);
    ASSERT_TRUE(services.HasClothMotion());
    services.ClothMotionInvoke();
    EXPECT_EQ(bodies().sampleBody_Cat._anim->currentState(), "change_hat");
    EXPECT_FALSE(services.HasClothMotion());
}

// The cat screen's random motions, read from its template: after a pause one of them plays, is
// held, and the cat is back in its idle before the next.
TEST_F(ScreenCatTest, ARandomMotionPlaysAfterAPauseAndTheCatComesBackToIdle) {
    GameObject* screen = Templates::Instantiate("UI/Unit/set_unitInfo");
    ASSERT_TRUE(screen);
    auto* random = screen->GetComponent<RandomAnimationPlay>();
    ASSERT_TRUE(random);
    ASSERT_EQ(random->ItMotions.size(), 3u);
    EXPECT_EQ(random->ItMotions[0]._motionName, "screen_wave");
    EXPECT_FLOAT_EQ(random->ItMotions[0]._probability, 30);
    EXPECT_EQ(random->ItMotions[2]._optionIndex, 0);
    // Every motion certain, no pause: the first step already plays one.
    for (RandomAnimationPlay::RandomMotion& m : random->ItMotions)
        m._probability = 100;
    random->delayTimeStart = random->delayTimeEnd = 0.1f;
    Stage();
    const Animator& anim = *bodies().sampleBody_Cat._anim;
    random->StartCoroutine(RandomAnimationPlay::PlayRandomAnim(random, bodies().GetSampleBody(false)),
                           "Random");
    Seconds(0.5);
    ASSERT_TRUE(random->motion);
    EXPECT_EQ(anim.currentState().rfind("screen_", 0), 0u) << anim.currentState();
    // Held at most three seconds, then back in its idle for the next pause.
    bool idleAgain = false;
    for (int frame = 0; frame < 4 * 30 && !idleAgain; ++frame) {
        Frames(1);
        idleAgain = anim.currentState() == "idle0";
    }
    EXPECT_TRUE(idleAgain) << "back in its idle after the motion";
}

} // namespace
} // namespace mb
