// The whole game against a real game server on a loopback port, as --server runs it.
#include "ServerFixture.h"

#include "app/Game.h"
#include "app/GameServerLink.h"
#include "engine/device/Settings.h"
#include "foundation/defRewardType.h"
#include "net/PrivateRewards.h"
#include "support/TempFolder.h"
#include "ui/framework/CommonPopupManager.h"

#include <algorithm>
#include <fstream>

using namespace mb;
using namespace mb::test;

namespace {

// The server is declared first, so it is destroyed last and outlives the options that carry its
// address. Each test may change the options before it calls Boot.
class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempFolder("mossbrook-game-net");
        options_.dataDir = folder_;
        options_.headless = true;
        options_.server = server_.Base();
        Faults::Clear();
    }
    // The game is closed first, so faults raised while closing still fail the test and the game no
    // longer uses the folder when it is removed. Clearing the faults before FailOnFaults would
    // hide them.
    void TearDown() override {
        Game::Close();
        FailOnFaults();
        Faults::Clear();
        RemoveTempFolder(folder_);
    }
    // Plays frames until the stage has run the server's whole start-up chain.
    bool PlayUntil(const std::function<bool()>& test, double seconds = 60) {
        // The limit is real time because replies come over a real socket, while each frame moves
        // the game on by a fixed 1/30 second however fast it runs.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!test()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Game::Frame(1.0 / 30.0, false);
        }
        return true;
    }

    LoopbackServer server_;
    GameOptions options_;
    std::string folder_;
};

} // namespace

// The replies are set before Boot, because the start-up chain asks for them as soon as frames run.
TEST_F(GameServerTest, TheServersDateAndRewardsReachTheGame) {
    server_.SetFields("req_date", R"("date":"2030-06-01 08:00:00")");
    server_.SetFields("access_reward",
                      R"("user_no":5,"access_reward":[{"id":"1","type":"1","index":"3","count":"25"}])");
    ASSERT_TRUE(Game::Boot(options_));
    // A counted request has merely reached the server. Waiting until nothing is in flight, and
    // then one frame more, lets the game act on the reply.
    ASSERT_TRUE(PlayUntil([&] { return server_.Count("user_info") == 1 && Http::InFlight() == 0; }));
    Game::Frame(1.0 / 30.0, false);
    EXPECT_GE(server_.Count("req_date"), 1) << "the clock asks from the first scene on";
    EXPECT_TRUE(UnbiasedTime::Instance().IsServerTime());
    // Just the year is compared, since the clock runs on from the date it was given.
    EXPECT_EQ(UnbiasedTime::Instance().Now().Year(), 2030);
    EXPECT_EQ(SceneManager::ActiveName(), "main");
    // Other mail (the game's own gifts) may come in beside the server's reward, in any order.
    auto& mails = DataManager::Instance().mGameData.ltMailData;
    // Type and count are sent as the strings "1" and "25" and must arrive as a gem reward of 25.
    EXPECT_TRUE(std::any_of(mails.begin(), mails.end(), [](const auto& mail) {
        return mail->_rewardType == defRewardType::GEM && mail->_rewardValue == 25;
    })) << "the server's 25 gems are in the mail";
    // The user number came in the access_reward reply, so finding it in the last request shows
    // that the game took it over.
    EXPECT_EQ(server_.Requests().back().Field("user_no"), "5");
}

TEST_F(GameServerTest, ABlockedAccountIsShownTheBlockScene) {
    server_.SetFields("user_info", R"("block_type":1)");
    ASSERT_TRUE(Game::Boot(options_));
    // Waits for the scene and not for the request, as the change of scene follows the reply.
    ASSERT_TRUE(PlayUntil([] { return SceneManager::ActiveName() == "block"; }));
    EXPECT_TRUE(DataManager::Instance().IsBlock());
}

TEST_F(GameServerTest, ADeadServerLeavesTheGamePlayable) {
    // Port 1 on the loopback address normally has no listener, so requests fail at once. The
    // fixture's own server keeps running but is not asked.
    options_.server = "http://127.0.0.1:1/";
    ASSERT_TRUE(Game::Boot(options_));
    ASSERT_TRUE(PlayUntil([] { return SceneManager::ActiveName() == "main"; }));
    // Two more seconds of game time, in which a late failure could still take the player out of
    // the main scene.
    for (int i = 0; i < 60; ++i)
        Game::Frame(1.0 / 30.0, false);
    EXPECT_EQ(SceneManager::ActiveName(), "main");
    EXPECT_FALSE(UnbiasedTime::Instance().IsServerTime());
    EXPECT_TRUE(ServerManager::Instance().IsError());
}

TEST_F(GameServerTest, TheSettingsNameTheServerWhenTheCommandLineDoesNot) {
    // Without the option, the settings file is the one place that names the loopback server.
    options_.server.clear();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // Boot reads it from the data folder.
    std::ofstream(std::filesystem::path(folder_) / Settings::FileName)
        << "{\"" << GameServerLink::ServerSetting << "\":\"" << server_.Base() << "\"}";
    ASSERT_TRUE(Game::Boot(options_));
    ASSERT_TRUE(PlayUntil([&] { return server_.Count("user_info") == 1; }));
    EXPECT_EQ(ServerManager::SERVER_IP(), server_.Base());
}

TEST_F(GameServerTest, ANewerVersionIsOfferedAndTheChainGoesOn) {
    // The running version lies between the two, above the minimum and below the recommended one,
    // so the popup offers an update. That user_info is still asked shows that the open popup does
    // not hold up the chain.
    server_.SetFields("request_info", R"("ver":{"min_ver":"0.0.1","recommend_ver":"999.0.0"})");
    ASSERT_TRUE(Game::Boot(options_));
    ASSERT_TRUE(PlayUntil([&] { return server_.Count("user_info") == 1; }));
    Game::Frame(1.0 / 30.0, false);
    EXPECT_TRUE(CommonPopupManager::Instance().IsOpenPopup());
}

// Two thousand million still fits a 32-bit int, so it is the cap on refresh days that keeps this
// short. One pass for each day asked could outlast the limit of PlayUntil.
TEST_F(GameServerTest, AHugeGiftOfDayRefreshesEndsAndTheChainGoesOn) {
    server_.SetFields("access_reward",
                      R"("private_reward":[{"type":"1","index":"9998","count":"2000000000"}])");
    ASSERT_TRUE(Game::Boot(options_));
    ASSERT_TRUE(PlayUntil([&] { return server_.Count("user_info") == 1; }));
    EXPECT_EQ(SceneManager::ActiveName(), "main");
    // A year of daily sloth mails at most, never one for every day asked.
    EXPECT_LE(DataManager::Instance().mGameData.ltMailData.size(),
              size_t(PrivateRewards::MaxRefreshDays) + 10);
}

TEST_F(GameServerTest, AnEventWorkOrderedInTheForestIsStoredAtItsLevelThenRaised) {
    // Work 501 is an event work: the first order stores a new one at level 7, the second finds it.
    server_.SetFields("access_reward", R"("private_reward":[{"type":"501","index":"9001","count":"7"},)"
                                       R"({"type":"501","index":"9001","count":"9"}])");
    ASSERT_TRUE(Game::Boot(options_));
    ASSERT_TRUE(PlayUntil([&] { return server_.Count("user_info") == 1 && Http::InFlight() == 0; }));
    Game::Frame(1.0 / 30.0, false);
    ASSERT_EQ(SceneManager::ActiveName(), "main");
    GameData& game = DataManager::Instance().mGameData;
    std::vector<std::shared_ptr<WorkData>> events;
    for (const auto& work : game.ltWorkData)
        if (work->_assetIndex == 501) events.push_back(work);
    // A second order that did not find the first would leave two entries here.
    ASSERT_EQ(events.size(), 1u);
    // The second order sets the level to 9; it neither adds to the 7 nor is ignored.
    EXPECT_EQ(events[0]->_level, 9);
    EXPECT_EQ(events[0]->_isStored, 1);
    EXPECT_NE(std::ranges::find(game.ltPremiumBuild, 501), game.ltPremiumBuild.end());
}
