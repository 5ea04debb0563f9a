#include "cats/ScreenCatsFixture.h"
#include "engine/core/Template.h"
#include "engine/widgets/Sprite.h"
#include "state/DataManager.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/games/UI_Aquarium.h"
#include "ui/games/UI_FishInven.h"

namespace mb {
namespace {

class GamesScreensTest : public ScreenCatsFixture {
protected:
    template <class T>
    T* Screen(const char* path) {
        GameObject* screen = Templates::Instantiate(path);
        return screen ? screen->GetComponent<T>() : nullptr;
    }
    static DataManager& dm() { return DataManager::Instance(); }
};

TEST_F(GamesScreensTest, TheFishBoxShowsOnlyFishFourToARow) {
    // Five fish and two treats: two rows, the second with one fish and three empty cells.
    dm().mGameData.ltFish = {0, 0, 1, 3, 5, 100, 101};
    UI_FishInven* box = Screen<UI_FishInven>("UI/FunctionWork/set_fishInven");
    ASSERT_TRUE(box);
    box->OnStartUI();
    EXPECT_EQ(box->Fishes(), (std::vector<int>{0, 0, 1, 3, 5}));
    EXPECT_FALSE(box->msg->activeSelf());
    const auto& rows = box->wrapContent->Rows();
    int shownRows = 0, shownCells = 0;
    std::string last;
    for (const Ref<GameObject>& row : rows) {
        if (!row || !row->activeSelf()) continue;
        ++shownRows;
        for (int c = 0; c < row->childCount(); ++c)
            if (GameObject* cell = row->GetChild(c); cell->activeSelf()) {
                ++shownCells;
                last = cell->GetChild(0)->GetComponent<Sprite>()->sprite;
            }
    }
    EXPECT_EQ(shownRows, 2);
    EXPECT_EQ(shownCells, 5);
    EXPECT_EQ(last, "fish5");
    dm().mGameData.ltFish.clear();
    box->ShowUI();
    EXPECT_TRUE(box->msg->activeSelf()) << "an empty box says so";
}

TEST(AquariumLegs, AStepThatLeavesTheTankIsTakenOffTwiceKeepingItsSign) {
    struct Case {
        float from, dy, to;
    };
    const Case cases[] = {
        {0, 0.5f, 0.5f},       // within the tank: as drawn
        {1.2f, -0.1f, 1.3f},   // 1.1 is above the top: the rise is taken off twice
        {-0.7f, -0.5f, -0.2f}, // -1.2 is below the bottom
        {0.8f, 0.4f, 0.4f},    // 1.2 above the top comes back down
    };
    for (const Case& c : cases)
        EXPECT_NEAR(UI_Aquarium::LegHeight(c.from, c.dy), c.to, 1e-5f) << c.from << " + " << c.dy;
}

} // namespace
} // namespace mb
