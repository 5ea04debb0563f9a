/*
 * Checks what in-game events turn into as JSON, and what the platform layer answers when the dummy
 * SDK is chosen. The first test needs no SDK: it builds events and compares their name and text.
 * The second prefers the dummy before it fetches the SDK, calls the static facades and waits on
 * their answers without running a frame. What the dummy does with layouts, events and tokens shows
 * only in the log, which the fixture captures.
 */
#include "platform/InGameEvent.h"
#include "PlatformFixture.h"
#include "platform/DravellCloudSave.h"
#include "platform/DravellSdk.h"
#include "platform/ServiceFacades.h"

#include <nlohmann/json.hpp>

namespace mb::dravell {
namespace {

TEST(InGameEvents, WriteTheirPropertiesInOrderAndLeaveOutAbsentOnes) {
    struct Case {
        std::unique_ptr<InGameEvent> event;
        const char* name;
        const char* json;
    };
    // In the raw strings \n is a backslash and an n, the escaped form of the real newline passed
    // in. Whole numbers are written without a fraction (1, but 1.5), and a description not given
    // leaves its key out.
    Case cases[] = {
        {std::make_unique<NewGameStart>(), "game.inGame.NewGameStart", "{}"},
        {std::make_unique<FirstTimeUserExperienceStart>(), "game.inGame.FTUEStart", "{}"},
        {std::make_unique<FirstTimeUserExperienceComplete>(), "game.inGame.FTUEComplete", "{}"},
        {std::make_unique<GameComplete>(), "game.inGame.GameComplete", "{}"},
        {std::make_unique<FirstTimeUserExperienceStepComplete>(2, "Hello"), "game.inGame.FTUEStepComplete",
         R"({"stepNumber":2,"stepName":"Hello"})"},
        {std::make_unique<ProgressCheckpointComplete>(1, "Test", "TEST", "A \"quoted\" one\n"),
         "game.inGame.ProgressCheckpointComplete",
         R"({"checkpointNumber":1,"checkpointName":"Test","checkpointType":"TEST","checkpointDesc":"A \"quoted\" one\n"})"},
        {std::make_unique<ProgressCheckpointComplete>(1.5, "Half", "TEST"),
         "game.inGame.ProgressCheckpointComplete",
         R"({"checkpointNumber":1.5,"checkpointName":"Half","checkpointType":"TEST"})"},
        {std::make_unique<Custom>("badJsonEvent", "{{}"), "badJsonEvent", "{{}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.event->name, c.name);
        EXPECT_EQ(c.event->ToJson(), c.json) << c.name;
        // Custom hands its text on unchecked, so the malformed one must come out as it went in and
        // is left out of the validity check.
        if (c.event->name != "badJsonEvent") EXPECT_TRUE(nlohmann::json::accept(c.event->ToJson())) << c.name;
    }
    EXPECT_EQ(InGameEvent::EscapeJsonString("a\\b\x01"), "a\\\\b\\u0001");
}

using Fakes = PlatformTest;

TEST_F(Fakes, TheDummyKnowsNoPlayerKeepsNothingAndFindsNoEntry) {
    SdkProvider::Prefer(SdkKind::Dummy);
    SdkApi& sdk = SdkProvider::GetSdk();
    // Features are asked by number, so one numbered above 6 is covered only if this bound grows.
    for (int feature = 0; feature <= 6; ++feature)
        EXPECT_FALSE(sdk.IsFeatureSupported(Feature(feature))) << feature;
    EXPECT_FALSE(DravellPlayerIdentity::GetCurrentPlayer().has_value());
    EXPECT_EQ(DravellPlayerIdentity::GetPlayerIdentities({"A"}).Wait().status, RequestStatus::ErrorUnknown);
    EXPECT_EQ(DravellCloudSave::SaveSlot("GameData", SlotInfo(Bytes{1, 2})).Wait().status,
              CloudSaveStatus::Ok);
    // Reading a slot that holds nothing is still Ok; only the absent slotInfo tells, even just
    // after a save that reported Ok.
    ReadSlotResult read = DravellCloudSave::ReadSlot("GameData").Wait();
    EXPECT_EQ(read.status, CloudSaveStatus::Ok);
    EXPECT_FALSE(read.slotInfo.has_value());
    EXPECT_TRUE(DravellCloudSave::GetSlotIds().Wait().slotIds.empty());
    EXPECT_EQ(Leaderboards::GetTopEntries("B", 3).Wait().status, LeaderboardStatus::ErrorEntryNotFound);
    EXPECT_EQ(Leaderboards::GetLeaderboardInfo("B").Wait().status, LeaderboardStatus::ErrorEntryNotFound);
    SubmitStatResult stat = Stats::SubmitStatNow(StatItem("S", 1)).Wait();
    EXPECT_EQ(stat.status, StatsStatus::Ok);
    EXPECT_FALSE(stat.submittedStat.has_value());
    // Achievements answer with a list that is present but empty, unlike the leaderboards, which
    // answer with an error.
    AchievementsResult achievements = Achievements::GetAchievements().Wait();
    ASSERT_TRUE(achievements.achievements.has_value());
    EXPECT_TRUE(achievements.achievements->empty());
    SecondScreenInputController::SetActiveLayout("pad");
    EXPECT_EQ(log.CountContaining("SetActiveLayout: pad"), 1u);
    DravellSdk::LogInGameEvent(Custom("game.inGame.Action", R"({"count":1})"));
    EXPECT_EQ(log.CountContaining(R"(DravellSdkDummyImpl SendCLEvent: game.inGame.Action {"count":1})"), 1u);
    // The counts below look at every line logged so far in the test, so they belong after all the
    // calls that might log a token.
    DravellMessaging::OnPushToken("push-secret");
    EXPECT_EQ(log.CountContaining("push-secret"), 0u);
    EXPECT_EQ(log.CountContaining(DravellSdkImpl::EditorCurrentProfile().dravellAccessToken), 0u);
}

} // namespace
} // namespace mb::dravell
