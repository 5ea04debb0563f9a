#include "FlowFixture.h"
#include "economy/FoodMarket.h"
#include "economy/StagePort.h"
#include "economy/Work.h"
#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/device/Analytics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "flow/Control.h"
#include "flow/GameManager.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"
#include "ui/hud/UI_Stage.h"

using namespace mb;

namespace {

// The stage's opening on a virtual clock: a new game's credits, the logo of a first entry, and the
// bare restore of a later one.
class StartCameraTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        Clock::Install(std::make_unique<VirtualClock>(DateTime::FromParts(2027, 1, 31, 12)));
    }
    void TearDown() override {
        FlowFixture::TearDown();
        Clock::Reset();
    }
    // Frames that also move the virtual clock, as the driver's do.
    static void Play(double seconds) {
        auto& clock = static_cast<VirtualClock&>(Clock::Current());
        for (int i = 0; i < int(seconds * 30 + 0.5); ++i) {
            clock.Advance(TimeSpan::FromSeconds(1.0 / 30.0));
            Frames(1);
        }
    }
    static void EnterStage(const std::string& through) {
        GameManager::Instance().MoveScene(through);
        Play(3);
        ASSERT_EQ(SceneManager::ActiveName(), SceneFlow::StageScene);
    }
    static Control& Cam() { return *Control::Find(); }
    static float CamSize() { return Cam().MainCamera()->orthographicSize; }
    static GameObject* Credits() { return GameObject::FindInScenes("UI Root/set_intro"); }
    static bool LogoShown() {
        GameObject* logo = UI_Stage::Instance()->logo.TryGet();
        return logo && logo->activeInHierarchy();
    }
    static void CookOne() {
        std::shared_ptr<Work> pot = StagePort::Current().GetWork(0);
        FoodMarket& market = FoodMarket::Instance();
        market.AddNewFood(pot->_unit.get(), 0, market.GetMaterialAmountAll(0),
                          UnbiasedTime::Instance().Now().ticks, true);
    }
    static std::string AnalyticsLog() {
        return Content::ReadFile(DataFolder::File(Analytics::LogName)).value_or("");
    }
};

} // namespace

// The clock stands still here, so the first cat cooks nothing until the test says so.
TEST_F(StartCameraTest, ANewGamePlaysTheCreditsAndTheLogoAndWaitsForTheFirstDish) {
    GameManager::Instance().MoveScene(SceneFlow::ReadyScene);
    Seconds(2.5);
    ASSERT_EQ(SceneManager::ActiveName(), SceneFlow::StageScene);
    ASSERT_TRUE(Control::IsNewGame());
    EXPECT_FALSE(Cam().startControl);
    EXPECT_TRUE(UI_Stage::Instance()->IsMainUIOff());
    GameObject* credits = Credits();
    ASSERT_NE(credits, nullptr);
    ASSERT_EQ(credits->childCount(), 3);
    const char* pages[] = {"[sub]PRODUCED  BY[/sub]\nORVET", "[sub]PUBLISHED  BY[/sub]\nTAMBLO",
                           "[sub]DEVELOPED BY[/sub]\nORVET"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(credits->GetChild(i)->GetChild(0)->GetComponent<Label>()->text, pages[i]);
    // The pages follow each other after a second: the first shows, then the second; the camera comes
    // down slowly meanwhile.
    Seconds(1);
    EXPECT_TRUE(credits->GetChild(0)->activeSelf());
    EXPECT_GT(CamSize(), 3.2f);
    EXPECT_LT(CamSize(), 3.9f);
    Seconds(3.2);
    EXPECT_TRUE(credits->GetChild(1)->activeSelf());
    EXPECT_FALSE(credits->GetChild(0)->activeSelf());
    // After the three pages the credits go and the logo fades in over the stage.
    Seconds(6.5);
    EXPECT_EQ(Credits(), nullptr);
    EXPECT_TRUE(LogoShown());
    Seconds(4);
    EXPECT_FALSE(LogoShown());
    // The logo's stretch lasts three seconds of the game clock, which stands still here.
    EXPECT_FALSE(UI_Stage::Instance()->set_msgHud->activeSelf());
    Seconds(3);
    EXPECT_TRUE(UI_Stage::Instance()->set_msgHud->activeSelf()) << "the first hint points at the pot";
    // Input waits for the first dish; nothing cooked yet means no start event either.
    Seconds(1);
    ASSERT_TRUE(PlayerState::Instance().mGameData.ltFoodData.empty());
    EXPECT_FALSE(Cam().startControl);
    EXPECT_EQ(AnalyticsLog().find("af_gameload_clear"), std::string::npos);
    CookOne();
    Frames(2);
    EXPECT_TRUE(Cam().startControl);
    EXPECT_FLOAT_EQ(CamSize(), Cam().startCamSize);
    EXPECT_FALSE(UI_Stage::Instance()->IsMainUIOff());
    EXPECT_NE(AnalyticsLog().find("af_gameload_clear"), std::string::npos);
    EXPECT_TRUE(GameManager::Instance().GameStart()) << "a new game leaves the first-entry mark";
}

TEST_F(StartCameraTest, AFirstEntryShowsTheLogoAndALaterOneOnlyRestoresTheZoom) {
    GameManager::Instance().MoveScene(SceneFlow::ReadyScene);
    Play(2.5);
    CookOne();
    Play(40);
    ASSERT_TRUE(Cam().startControl);
    // A first entry of a town with dishes: the logo under a quicker zoom from 4, no credits.
    EnterStage(SceneFlow::LoadScene);
    EXPECT_FALSE(GameManager::Instance().GameStart());
    EXPECT_EQ(Credits(), nullptr);
    EXPECT_TRUE(LogoShown());
    EXPECT_FALSE(Cam().startControl);
    Play(3);
    EXPECT_TRUE(Cam().startControl) << "from 4 to 2.5 at half a unit a second";
    EXPECT_FLOAT_EQ(CamSize(), Cam().startCamSize);
    // A later entry: input at once at the start size.
    Enter(SceneFlow::StageScene);
    Frames(1);
    EXPECT_TRUE(Cam().startControl);
    EXPECT_FALSE(LogoShown());
    EXPECT_FLOAT_EQ(CamSize(), Cam().startCamSize);
    // Back from the tower: the same, and the mark is cleared.
    GameManager::Instance().EnterCatTower_Start();
    GameManager::Instance().ResetGameStart();
    Enter(SceneFlow::StageScene);
    Frames(1);
    EXPECT_TRUE(Cam().startControl);
    EXPECT_FALSE(GameManager::Instance().EnterCatTower());
    EXPECT_FALSE(LogoShown());
}
