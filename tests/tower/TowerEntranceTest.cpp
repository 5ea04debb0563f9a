// The tower's entrance: opening the door zooms in with input held, and closing the screen in
// mid-zoom gives the input back.
#include "../flow/FlowFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "ui/framework/InputLock.h"
#include "ui/tower/UI_EnterCatTower.h"

namespace mb {
namespace {

class TowerEntranceTest : public FlowFixture {
protected:
    // Builds the screen straight from its template and calls OnStartUI by hand, since nothing else
    // opens it here. The checks are EXPECTs because gtest's ASSERTs cannot be used in a function
    // that returns a value.
    UI_EnterCatTower& Open() {
        GameObject* root = Templates::Instantiate("UI/FunctionWork/set_EnterCatTower");
        EXPECT_NE(root, nullptr);
        auto* screen = root->GetComponent<UI_EnterCatTower>();
        EXPECT_NE(screen, nullptr);
        screen->OnStartUI();
        return *screen;
    }
};

TEST_F(TowerEntranceTest, TheDoorSetIsBuiltWholeAndShutAtFirst) {
    UI_EnterCatTower& entrance = Open();
    // Asserted first, as the lines below reach through these references.
    ASSERT_TRUE(entrance.enterDoor && entrance.set_room && entrance.set_innerBg && entrance.set_core &&
                entrance.set_extUI);
    ASSERT_TRUE(entrance.doorAnim && entrance.doorInnerAnim);
    EXPECT_TRUE(entrance.doorAnim->IsPlaying("door_idle"));
    EXPECT_EQ(entrance.enterDoor->layer(), UI_EnterCatTower::PreviewLayer);
    EXPECT_TRUE(entrance.bt_open->activeSelf());
}

TEST_F(TowerEntranceTest, ClosingInMidZoomGivesTheInputBack) {
    UI_EnterCatTower& entrance = Open();
    entrance.OpenDoor();
    // A second press during the zoom. The single OnCloseUI below must still be enough to free the
    // input.
    entrance.OpenDoor();
    Frames(5);
    EXPECT_TRUE(entrance.IsGoingInside());
    EXPECT_TRUE(InputLock::IsDisabled()) << "the zoom holds the input";
    EXPECT_FALSE(entrance.bt_open->activeSelf());
    entrance.OnCloseUI();
    EXPECT_FALSE(InputLock::IsDisabled());
    EXPECT_FALSE(entrance.enterDoor->activeSelf());
    // Runs on after the close, so that a zoom still alive would show itself by setting isInside or
    // holding the input again.
    Frames(30);
    EXPECT_FALSE(entrance.isInside) << "the zoom ended with the screen";
    EXPECT_FALSE(InputLock::IsDisabled());
}

} // namespace
} // namespace mb
