#include "cats/ScreenCatsFixture.h"
#include "collections/SeasonEvents.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Template.h"
#include "engine/render/LookShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Sprite.h"
#include "foundation/ResourceManager.h"
#include "state/DataManager.h"
#include "state/records/AquaFishData.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/games/UI_Aquarium.h"
#include "ui/games/UI_FishInven.h"

#include <algorithm>
#include <memory>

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
    // The fish swimming once the aquarium opens on these schools: a fish row and its count each.
    std::vector<GameObject*> SwimmingIn(const std::vector<std::pair<int, int>>& schools) {
        auto& tank = dm().mGameData.ltAquaFish;
        tank.clear();
        for (auto [fish, count] : schools) {
            auto school = std::make_shared<AquaFishData>();
            school->_assetIndex = fish;
            school->_count = count;
            tank.push_back(school);
        }
        UI_Aquarium* aquarium = Screen<UI_Aquarium>("UI/FunctionWork/set_aquarium");
        if (!aquarium) {
            ADD_FAILURE() << "no aquarium";
            return {};
        }
        aquarium->OnStartUI();
        return aquarium->SwimmingFish();
    }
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

// A crane ball of the machine's list, copied into the case as the crane does, after its first frame.
class CraneBallsTest : public GamesScreensTest {
protected:
    void SetUp() override {
        GamesScreensTest::SetUp();
        machine = Templates::Instantiate("Games/CraneMachine");
        ASSERT_TRUE(machine);
    }
    GameObject* Ball(const char* name) {
        GameObject* proto = machine->Find(std::string("ball_og/") + name);
        if (!proto) return nullptr;
        GameObject* ball = GameObject::Instantiate(*proto, machine->Find("set_ball"));
        Engine::Frame(1.0 / 30);
        return ball;
    }
    static void RunSeason(int index, bool active) {
        EventData& season = SeasonEvents::Instance().GetSeasonEvent();
        season._index = index;
        season._isActive = active;
    }
    // The picture a part of the ball shows: the file it was drawn from, or "none".
    static std::string Shown(GameObject* ball, const char* part, const char* file, int pixels) {
        GameObject* object = ball ? ball->Find(part) : nullptr;
        auto* quad = object ? object->GetComponent<MeshRenderer>() : nullptr;
        if (!quad || !quad->enabled() || !quad->sharedMaterial()) return "none";
        auto shown = quad->sharedMaterial()->GetTexture("_MainTex");
        return shown && shown == ResourceManager::Instance().LoadTexture(file, pixels) ? file : "another";
    }
    static constexpr int GemPixels = 128, SeasonPixels = 192;
    GameObject* machine = nullptr;
};

// A gem ball wears its gem in any season or none; a season's ball wears the season's shell and mark
// while the season runs, and keeps its own look where the season has no picture.
TEST_F(CraneBallsTest, GemBallsShowTheirGemAndSeasonBallsTheSeasonsLook) {
    constexpr const char* Gem = "ui/icons/icon_gem.svg";
    RunSeason(0, false);
    EXPECT_EQ(Shown(Ball("ball2"), "gem", Gem, GemPixels), Gem);
    EXPECT_EQ(Shown(Ball("ball8"), "skin", "ui/machine/ball0_sunset.svg", SeasonPixels), "none")
        << "no season runs";

    constexpr int Sunset = 11;
    RunSeason(Sunset, true);
    struct Case {
        const char* ball;
        const char* skin;
        const char* mark;
    } cases[] = {
        {"ball8", "ui/machine/ball0_sunset.svg", "ui/machine/ball_sunset.svg"},
        {"ball9", "ui/machine/ball1_sunset.svg", "ui/machine/ball_sunset.svg"},
        {"ball10", "ui/machine/ball2_sunset.svg", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ball);
        GameObject* ball = Ball(c.ball);
        EXPECT_EQ(Shown(ball, "skin", c.skin, SeasonPixels), c.skin);
        if (c.mark) EXPECT_EQ(Shown(ball, "mark", c.mark, SeasonPixels), c.mark);
    }
    EXPECT_EQ(Shown(Ball("ball10"), "gem", Gem, GemPixels), Gem)
        << "the season's gem ball still shows its gem";

    // A season drawn no crane balls of its own: the ball keeps its look, and nothing faults.
    constexpr int Christmas = 2;
    RunSeason(Christmas, true);
    EXPECT_EQ(Shown(Ball("ball8"), "skin", "ui/machine/ball0_xmas.svg", SeasonPixels), "none");
}

// Three kinds of three sizes: each fish is scaled (1.1 k, k, k) with k its size squared times 0.8,
// and its material starts its pattern somewhere in [0, 1] at the scale k.
TEST_F(GamesScreensTest, AFishInTheTankIsScaledBySizeSquaredAndALittleLonger) {
    struct Kind {
        int fish;
        float k;
    } kinds[] = {{0, 0.4f * 0.4f * 0.8f}, {6, 0.8f}, {17, 3.0f * 3.0f * 0.8f}};
    std::vector<std::pair<int, int>> schools;
    for (const Kind& kind : kinds)
        schools.emplace_back(kind.fish, 1);
    const std::vector<GameObject*> fish = SwimmingIn(schools);
    ASSERT_EQ(fish.size(), 3u);
    std::vector<float> sizes;
    for (GameObject* body : fish) {
        const Vec3 scale = body->localScale();
        EXPECT_NEAR(scale.x, 1.1f * scale.y, 1e-5f);
        EXPECT_FLOAT_EQ(scale.y, scale.z);
        sizes.push_back(scale.y);
        GameObject* look = body->Find("look/fish");
        ASSERT_TRUE(look);
        auto* surface = look->GetComponent<MeshRenderer>();
        ASSERT_TRUE(surface && surface->sharedMaterial());
        const float offset = surface->sharedMaterial()->GetFloat("_Offset", -1);
        EXPECT_GE(offset, 0);
        EXPECT_LE(offset, 1);
        EXPECT_FLOAT_EQ(surface->sharedMaterial()->GetFloat("_Scale", -1), scale.y);
        EXPECT_EQ(surface->sharedMaterial()->shader(), look_glsl::SwimShader) << "the fish swims by them";
    }
    std::sort(sizes.begin(), sizes.end());
    for (size_t i = 0; i < sizes.size(); ++i)
        EXPECT_NEAR(sizes[i], kinds[i].k, 1e-4f);
}

// The three fish of a school swim from three places in the beat, each its tail's wag with it.
TEST_F(GamesScreensTest, TheFishOfASchoolSwimOutOfStep) {
    const std::vector<GameObject*> fish = SwimmingIn({{6, 3}});
    ASSERT_EQ(fish.size(), 3u);
    std::vector<float> offsets;
    for (GameObject* body : fish) {
        GameObject* look = body->Find("look/fish");
        ASSERT_TRUE(look);
        const float offset = look->GetComponent<MeshRenderer>()->sharedMaterial()->GetFloat("_Offset", -1);
        offsets.push_back(offset);
        const PlayingClip* idle = look->GetComponent<ClipPlayer>()->State("fish_idle");
        ASSERT_TRUE(idle && idle->clip);
        EXPECT_NEAR(idle->time, offset * idle->clip->length, 1e-4);
    }
    std::sort(offsets.begin(), offsets.end());
    EXPECT_EQ(std::unique(offsets.begin(), offsets.end()), offsets.end()) << "each fish its own beat";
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
