// The observatory's visit and show: a close during the walk in lets the input go, a close during the
// show is refused, a close inside walks the cat out first, and a skip after the launch puts the rug
// back and takes the beam and the star away.
#include "cats/ScreenCatsFixture.h"
#include "engine/core/Template.h"
#include "ui/cats/UI_Observatory.h"
#include "ui/framework/GuiHelpers.h"

namespace mb {
namespace {

constexpr int Ginger = 23;
// Longer than the walk in (0.2 s and the 1.5 s zoom) and the walk out.
constexpr double WalkIn = 2.5, WalkOut = 2;
// Past the launch, while the room is down and the beam shows.
constexpr double PastLaunch = 4.6;

class ObservatoryTest : public ScreenCatsFixture {
protected:
    UI_Observatory* Open() {
        GameObject* screen = Templates::Instantiate("UI/FunctionWork/set_observatory");
        UI_Observatory* observatory = screen ? screen->GetComponent<UI_Observatory>() : nullptr;
        if (!observatory) return nullptr;
        observatory->myUnit = factory->SetUnit(Record(Ginger, 1));
        observatory->OnStartUI();
        return observatory;
    }
    void TearDown() override {
        GuiHelpers::DisableInput(false);
        ScreenCatsFixture::TearDown();
    }
};

TEST_F(ObservatoryTest, AClosingDuringTheWalkInLetsTheInputGo) {
    UI_Observatory* observatory = Open();
    ASSERT_TRUE(observatory);
    observatory->OpenDoor();
    Frames(2);
    ASSERT_TRUE(GuiHelpers::IsDisableInput()) << "the walk in holds the input";
    EXPECT_FALSE(observatory->CloseAction()) << "the cat is not inside yet";
    observatory->OnCloseUI();
    EXPECT_FALSE(GuiHelpers::IsDisableInput());
}

TEST_F(ObservatoryTest, InsideACloseWalksOutAndTheShowRefusesItUntilSkipped) {
    UI_Observatory* observatory = Open();
    ASSERT_TRUE(observatory);
    observatory->OpenDoor();
    Seconds(WalkIn);
    ASSERT_TRUE(observatory->isInside);
    EXPECT_FALSE(GuiHelpers::IsDisableInput());
    EXPECT_TRUE(observatory->set_bts->activeSelf()) << "the choice panel shows inside";

    observatory->StartShow();
    Seconds(PastLaunch);
    ASSERT_TRUE(observatory->showing);
    ASSERT_TRUE(observatory->set_beam->activeSelf()) << "the cat rides the beam up";
    EXPECT_FALSE(observatory->set_planeRoot->activeSelf());
    EXPECT_TRUE(observatory->CloseAction());
    EXPECT_TRUE(observatory->showing) << "a close does not stop the show";

    observatory->Skip();
    EXPECT_FALSE(observatory->showing);
    EXPECT_TRUE(observatory->set_planeRoot->activeSelf()) << "the rug is back";
    EXPECT_FALSE(observatory->set_beam->activeSelf());
    EXPECT_FALSE(observatory->mainStar->activeSelf());
    EXPECT_TRUE(observatory->set_bts->activeSelf());

    EXPECT_TRUE(observatory->CloseAction()) << "inside, a close walks the cat out";
    Seconds(WalkOut);
    EXPECT_FALSE(observatory->isInside);
    EXPECT_FALSE(observatory->CloseAction()) << "outside, the screen may close";
}

} // namespace
} // namespace mb
