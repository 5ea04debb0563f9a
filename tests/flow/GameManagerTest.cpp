/*
 * Drives the game manager through window events, scene moves, play time and links, and checks the
 * state it keeps. Scene moves take effect only when frames run, so those tests step with Frames or
 * Seconds, while window events sent through Window::Events act within the call. The tables for
 * screen ratio, mail days and input scale call plain functions and need no frames. The fixture
 * also fails a test that leaves a fault behind.
 */
#include "flow/GameManager.h"
#include "FlowFixture.h"
#include "engine/core/Content.h"
#include "engine/device/Analytics.h"
#include "engine/device/Application.h"
#include "engine/device/Links.h"
#include "engine/device/Window.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/Label.h"
#include "flow/Control.h"
#include "flow/DravellEventHandler.h"
#include "foundation/BALANCE.h"
#include "foundation/Singleton.h"
#include "platform/DravellSdkTypes.h"
#include "state/DataManager.h"

#include <cmath>

using namespace mb;

using GameManagerTest = FlowFixture;

// The real ratio is height over width measured against 16:9, so 2400 / 1080 gives 1.25 and 2000 /
// 1600 gives 0.703125; the other factor never drops below 1. A taller window keeps the logical
// width of 1080 and grows in height, a wider one keeps 1920 and grows in width: 1080 / 0.703125 =
// 1536. The camera size is 2.5 times the factor, so 3.125 at 1.25.
TEST_F(GameManagerTest, TheLogicalScreenFollowsTheWindowShape) {
    struct Case {
        int width, height;
        float real, factor;
        int logicalWidth, logicalHeight;
        float camSize;
    };
    const Case cases[] = {
        {1080, 1920, 1, 1, 1080, 1920, 2.5f},
        {1080, 2400, 1.25f, 1.25f, 1080, 2400, 3.125f},
        {1600, 2000, 0.703125f, 1, 1536, 1920, 2.5f},
        {540, 960, 1, 1, 1080, 1920, 2.5f},
    };
    for (const Case& c : cases) {
        ScreenRatio ratio;
        ratio.RefreshResolution(c.width, c.height);
        EXPECT_FLOAT_EQ(ratio.GetScreenRatioFactorReal(), c.real) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(ratio.GetScreenRatioFactor(), c.factor) << c.width << "x" << c.height;
        EXPECT_EQ(ratio.screenWidth, c.logicalWidth) << c.width << "x" << c.height;
        EXPECT_EQ(ratio.screenHeight, c.logicalHeight) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(ratio.GetStartCamSize(), c.camSize);
        EXPECT_FLOAT_EQ(ratio.GetOutLineSize(), 0.004f / c.factor);
        // The same window again changes nothing.
        ratio.RefreshResolution(c.width, c.height);
        EXPECT_EQ(ratio.screenWidth, c.logicalWidth);
        EXPECT_EQ(ratio.screenHeight, c.logicalHeight);
    }
}

TEST_F(GameManagerTest, PlayTimeCountsOnlyInPlayScenesAndEachFullMinuteAddsItsPlayPoints) {
    GameManager& manager = GameManager::Instance();
    const int perMinute = Singleton<BALANCE>::Instance().PerMinute_PlayPoint;
    // With nothing to earn per minute the point checks at the end would pass without any payment.
    ASSERT_GT(perMinute, 0);
    Enter("ready");
    manager.TickPlayPoint(30);
    EXPECT_FLOAT_EQ(manager.AccessCheckTime(), 0);

    Enter("main");
    // The two ticks add up to 61.4 seconds, past the full minute, yet neither of them pays.
    manager.TickPlayPoint(59.9f);
    manager.TickPlayPoint(1.5f);
    EXPECT_NEAR(manager.AccessCheckTime(), 61.4f, 1e-4f);
    EXPECT_EQ(DataManager::Instance().mGameData.accessPoint, 0) << "the minute is paid at the next tick";
    // This tick pays the minute and takes 60 off the clock. Its own thirtieth of a second is not
    // counted, so 1.4 is left and not 1.433.
    manager.TickPlayPoint(1.0f / 30);
    EXPECT_NEAR(manager.AccessCheckTime(), 1.4f, 1e-4f);
    const GameData& data = DataManager::Instance().mGameData;
    EXPECT_EQ(data.accessPoint, perMinute);
    EXPECT_EQ(data.playPoint, perMinute);
}

TEST_F(GameManagerTest, OnlyTheLastMoveActionRunsAtTheNextSceneStart) {
    GameManager& manager = GameManager::Instance();
    int first = 0, second = 0, same = 0;
    // Both moves are asked for before any frame runs, so the second finds the first still waiting
    // and replaces its action.
    manager.MoveScene(SceneFlow::ReadyScene, [&] { ++first; });
    manager.MoveScene(SceneFlow::ReadyScene, [&] { ++second; });
    EXPECT_TRUE(manager.IsMoveScene());
    Frames(2);
    EXPECT_EQ(SceneManager::ActiveName(), SceneFlow::ReadyScene);
    EXPECT_EQ((std::pair{first, second}), (std::pair{0, 1}));
    EXPECT_FALSE(manager.IsMoveScene());
    EXPECT_TRUE(manager.GameStart());

    // A move to the scene that runs is dropped with its action.
    manager.MoveScene(SceneFlow::ReadyScene, [&] { ++same; });
    EXPECT_FALSE(manager.IsMoveScene());
    Frames(2);
    EXPECT_EQ(same, 0);
    EXPECT_FALSE(manager.IsEnableFakeAds());
    // The loading gauge takes two seconds, then the stage comes.
    Seconds(2.3);
    EXPECT_EQ(SceneManager::ActiveName(), SceneFlow::StageScene);
    // The action belonged to the start of the ready scene and must not run again when the stage
    // starts.
    EXPECT_EQ(second, 1);
}

// The arrival is bracketed, not pinned to one frame: after 1 + 9 frames the reload scene must
// still be there, and 12 frames later the stage must have come.
TEST_F(GameManagerTest, TheReloadSceneReachesTheStageInAThirdOfASecond) {
    GameManager::Instance().MoveScene(SceneFlow::LoadScene);
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveName(), SceneFlow::LoadScene);
    Seconds(0.3);
    EXPECT_EQ(SceneManager::ActiveName(), SceneFlow::LoadScene);
    Seconds(0.4);
    EXPECT_EQ(SceneManager::ActiveName(), SceneFlow::StageScene);
}

// The ad, build and retention numbers are padded to three digits, 7 to 007 and 12 to 012, while
// the second build value and the forest number stay as they are.
TEST_F(GameManagerTest, AnalyticsEventsCarryTheirPaddedValuesAndTheVersion) {
    AnalyticsEvents& events = GameManager::Instance();
    events.AppsFlyerAdsWatchedEvent(7);
    events.AppsFlyerBuildEvent(12, 3);
    events.AppsFlyerRetentionEvent(1);
    events.AppsFlyerForest(5);
    // A log that was never written reads as empty text, so each search below fails with its own
    // message.
    const std::string log = Content::ReadFile(DataFolder::File(Analytics::LogName)).value_or("");
    for (const char* expected :
         {R"("event":"adsWatchedEvent","adsEventName":"af_ads_007")", R"("buildData":"af_space_012_3")",
          R"("retentionEventName":"af_retention_001")", R"("forestData":"af_add_space_5")",
          R"("clientVersion":")" MB_VERSION})
        EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
}

TEST_F(GameManagerTest, MailKeepsItsDaysByType) {
    for (auto [type, days] : {std::pair{2, 0}, {5, 7}, {7, 7}, {1, 3}, {3, 3}})
        EXPECT_EQ(SceneFlow::GetRemainMailDay(type), days) << type;
}

// Each expected value is twice the whole quotient of height by width: 2340 / 1080 gives 2 and so
// 4, 1920 / 1080 gives 1 and so 2, and a screen wider than tall gives 0. A width of zero must
// answer 0 and not divide.
TEST_F(GameManagerTest, TheInputScaleIsAnIntegerQuotientOfTheScreen) {
    for (auto [width, height, ratio] :
         {std::tuple{1080, 2340, 4}, {1080, 1920, 2}, {540, 960, 2}, {1920, 1080, 0}, {0, 100, 0}})
        EXPECT_EQ(Control::ScreenRatioOf(width, height), ratio) << width << "x" << height;
}

TEST_F(GameManagerTest, OnlyWebAndMailLinksFromNoticesAreOpened) {
    // The command true does nothing and succeeds, so no browser starts during the test.
    Links::SetOpener("true");
    GameManager& manager = GameManager::Instance();
    EXPECT_TRUE(manager.OpenLinkURL("https://mossbrook.example/notice"));
    EXPECT_TRUE(manager.OpenLinkURL("mailto:cats@mossbrook.example"));
    // The last address has an accepted scheme and is refused for the space in it.
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "ssh://host", "https://a.example/ x"})
        EXPECT_FALSE(manager.OpenLinkURL(refused)) << refused;
    // Only the two accepted links are recorded; a refused one leaves no entry.
    EXPECT_EQ(Links::Opened().size(), 2u);
}

// Back from the browser: a mere change of window runs the link's action, once, and nothing else.
TEST_F(GameManagerTest, ALinksActionRunsOnceWhenThePlayerComesBack) {
    Links::SetOpener("true");
    GameManager& manager = GameManager::Instance();
    int first = 0, second = 0;
    manager.OpenLinkURL("https://mossbrook.example/a", [&] { ++first; });
    manager.OpenLinkURL("https://mossbrook.example/b", [&] { ++second; });
    WindowEvent focus;
    focus.kind = WindowEvent::Kind::FocusGained;
    Window::Events().Invoke(focus);
    // The second focus event finds no action waiting, which is what keeps the count at one.
    Window::Events().Invoke(focus);
    EXPECT_EQ(first, 0) << "the second link's action replaces the first";
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Application::HasFocus()) << "no leaving and returning";
}

// A link the game refuses opens no page: its action never runs, and an earlier link's still does.
TEST_F(GameManagerTest, ARefusedLinkKeepsNoActionForTheReturn) {
    Links::SetOpener("true");
    GameManager& manager = GameManager::Instance();
    int opened = 0, refused = 0;
    WindowEvent focus;
    focus.kind = WindowEvent::Kind::FocusGained;
    // Refused with nothing waiting: the focus event that follows must find no action to run.
    EXPECT_FALSE(manager.OpenLinkURL("file:///etc/passwd", [&] { ++refused; }));
    Window::Events().Invoke(focus);
    EXPECT_EQ(refused, 0);
    manager.OpenLinkURL("https://mossbrook.example/a", [&] { ++opened; });
    // Refused while an accepted link's action waits: the refusal must neither replace that action
    // nor drop it.
    EXPECT_FALSE(manager.OpenLinkURL("javascript:alert(1)", [&] { ++refused; }));
    Window::Events().Invoke(focus);
    EXPECT_EQ((std::pair{opened, refused}), (std::pair{1, 0}));
}

TEST_F(GameManagerTest, AResizeStartsTheLogicalScreenAfresh) {
    GameManager& manager = GameManager::Instance();
    Frames(1);
    auto resize = [](int width, int height) {
        WindowEvent e;
        e.kind = WindowEvent::Kind::Resized;
        e.width = width;
        e.height = height;
        Window::Events().Invoke(e);
    };
    // Leaves a stretched logical width behind for the next resize: 1920 * 1600 / 2000 = 1536.
    // Carried over, it would give the height 1536 * 2400 / 1080 = 3413.
    resize(1600, 2000);
    EXPECT_EQ(manager.screenWidth, 1536);
    // Without the fresh start the stretched width would make this 3413 tall.
    resize(1080, 2400);
    EXPECT_EQ(manager.screenWidth, 1080);
    EXPECT_EQ(manager.screenHeight, 2400);
    EXPECT_FLOAT_EQ(manager.GetStartCamSize(), 3.125f);
}

// A profile with no language of its own takes its locale's; Arabic is never taken. Each language's
// texts have their own font.
TEST_F(GameManagerTest, TheLanguageFollowsTheProfilesLocaleAndTakesItsOwnFont) {
    GameObject* events = GameObject::Create("events");
    auto* handler = events->AddComponent<DravellEventHandler>();
    struct Case {
        dravell::Locale locale;
        int language;
    } cases[] = {{{"es", "MX", ""}, 15}, {{"es", "AD", ""}, 7},      {{"es", "", ""}, 15},
                 {{"zh", "", ""}, 0},    {{"zh-Hans", "CN", ""}, 3}, {{"en", "GB", ""}, 0},
                 {{"th", "TH", ""}, 12}, {{"pl", "PL", ""}, 16},     {{"", "", ""}, 0}};
    GameManager& manager = GameManager::Instance();
    for (const Case& c : cases) {
        EXPECT_EQ(GameManager::Convert_BCP47ToDefLanguage(c.locale), c.language) << c.locale.language;
        dravell::DravellProfile profile;
        profile.locale = c.locale;
        handler->CurState.currentProfile = profile;
        // Both values stand for no choice of the player's own and fall back to the profile's
        // locale, so the profile has to be in place before the call.
        for (int asked : {-1, 101}) {
            manager.SetLanguage(asked);
            EXPECT_EQ(manager.languageIndex, c.language) << c.locale.language << " asked " << asked;
        }
    }
    // The last profile in the table has an empty locale, which converts to 0, so the 6 can only
    // come from the argument.
    manager.SetLanguage(6);
    EXPECT_EQ(manager.languageIndex, 6) << "a language of the player's own choice stands";
    EXPECT_STREQ(GameManager::GetTrueTypeFont(12), "thai");
    EXPECT_STREQ(GameManager::GetTrueTypeFont(0), "second");
    EXPECT_STREQ(GameManager::GetTrueTypeFont(1), "second");
    EXPECT_STREQ(GameManager::GetTrueTypeFont(16), "polish");
    for (int language : {2, 5, 11, 13, 15, 101})
        EXPECT_STREQ(GameManager::GetTrueTypeFont(language), "japanese") << language;
    // A label of the ordinary font changes its face with the language, up to the Han shapes.
    Label* label = GameObject::Create("label")->AddComponent<Label>();
    // The label was made before these switches and gets no frame in between. Slots are compared
    // and not names, since different names may lead to the same slot. Language 0 has to come last,
    // because the check after the loop reads the face it leaves behind.
    for (int language : {16, 12, 2, 0}) {
        manager.SetLanguage(language);
        EXPECT_EQ(Fonts::SlotNamed(label->font), Fonts::SlotNamed(GameManager::GetTrueTypeFont(language)))
            << language;
    }
    EXPECT_NE(Fonts::FaceFor(Fonts::SlotNamed(label->font), U'直'),
              Fonts::FaceFor(Fonts::SlotNamed("japanese"), U'直'))
        << "English draws Han with the Korean shapes";
}
