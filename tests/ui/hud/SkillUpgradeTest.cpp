// The level-up sparkle: it bursts over the screen cat wherever the cat stands, its ring of sparks in
// the colour of the grade reached, and a room shown afresh starts without the sparks of before.
#include "cats/ScreenCatsFixture.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/cats/RoomView.h"
#include "ui/hud/StageSkillUpgrade.h"

namespace mb {
namespace {

constexpr int Ginger = 23;

class SkillUpgradeTest : public ScreenCatsFixture {
protected:
    // The lone sparkle goes before the fixture is torn down, so none is carried into the next
    // test.
    void TearDown() override {
        StageSkillUpgrade::ResetLone();
        ScreenCatsFixture::TearDown();
    }
};

} // namespace

// Shows a room with a cat in it, sets off the sparkle for several grades, and then shows the room
// again to see the sparks gone.
TEST_F(SkillUpgradeTest, TheSparkleBurstsOverTheScreenCatInTheGradesColour) {
    GameObject* screen = Templates::Instantiate("UI/Cats/RoomView");
    ASSERT_TRUE(screen);
    RoomView* view = screen->GetComponent<RoomView>();
    std::shared_ptr<Unit> cat = factory->SetUnit(Record(Ginger, 1));
    RoomView::PlaceCat(true, *cat);
    view->SetFocusUnit(cat);
    view->ShowRoomOn();
    // The parent of the screen cat's body, read once the room is shown; the effect must hang here
    // and take its layer.
    GameObject* holder = bodies().d_sampleBody->parent();
    StageSkillUpgrade& hud = StageSkillUpgrade::Instance();
    // Grades 1 and 3 share one colour, while 4 and 5 have their own, so the change between 3 and 4
    // is covered.
    const std::pair<int, Color> grades[] = {{1, Color(1, 0.8f, 0.4f)},
                                            {3, Color(1, 0.8f, 0.4f)},
                                            {4, Color(0.5f, 0.8f, 1)},
                                            {5, Color(1, 0.6f, 1)}};
    for (auto [grade, colour] : grades) {
        hud.EfOn_SkillUpgrade(grade);
        GameObject* effect = hud.skillUpgrade.TryGet();
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->parent(), holder) << "it stands with the screen cat";
        EXPECT_EQ(effect->layer(), holder->layer());
        auto* ring = effect->GetChild(StageSkillUpgrade::ColouredChild)->GetComponent<ParticleSystem>();
        EXPECT_EQ(ring->startColor, colour) << "grade " << grade;
        EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->IsPlaying());
    }
    // Sparks need a few frames to appear, and the zero below proves something only if there were
    // some first.
    Frames(3);
    auto* ring = hud.skillUpgrade->GetChild(StageSkillUpgrade::ColouredChild)->GetComponent<ParticleSystem>();
    EXPECT_GT(ring->particleCount(), 0);
    // The same ring is asked before and after, so its own sparks must have been cleared.
    view->ShowRoomOn();
    EXPECT_EQ(ring->particleCount(), 0);
}

} // namespace mb
