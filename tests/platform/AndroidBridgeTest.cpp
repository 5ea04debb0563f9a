/*
 * Drives the platform SDK's Android layer through a scripted Java runtime and checks both
 * directions: the arguments that reach Java, and the C++ results made from its answers. A test
 * scripts answers or methods on Sdk(), calls one of the public facades, waits for its task and
 * then reads the recorded calls. The fixture installs the runtime and the crash reporter's factory
 * before a test touches the SDK, because the Java object is made on first use and then kept. Two
 * tests also run engine frames, one for SDK events and one for the sample leaderboard.
 */
#include "PlatformFixture.h"
#include "ScriptedJava.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Codec.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "platform/DravellCloudSave.h"
#include "platform/DravellSdk.h"
#include "platform/InGameEvent.h"
#include "platform/ServiceFacades.h"
#include "platform/android/DravellSdkAndroidImpl.h"
#include "platform/sample/LeaderboardsPanel.h"
#include "platform/sample/SdkTester.h"

#include <chrono>

namespace mb::dravell {
namespace {

using test::Answer;
using test::JavaList;
using test::ScriptedRuntime;

// A crash-report component that writes down how it was set up.
class RecordingCrashClient : public CrashReportClient {
public:
    // The record lives apart from the client, because the client is handed over in a unique_ptr
    // and the test still has to read what it was given.
    struct Seen {
        Configuration configuration;
        Attributes attributes;
        std::vector<std::string> reports, breadcrumbs;
    };
    explicit RecordingCrashClient(std::shared_ptr<Seen> seen) : seen_(std::move(seen)) {}
    // The SDK builds the full address from this: it adds the product path and the project id, as
    // the first test checks.
    std::string SubmissionEndpoint() const override { return "https://reports.example"; }
    void Initialise(const Configuration& c, const Attributes& a) override {
        seen_->configuration = c;
        seen_->attributes = a;
    }
    void SendReport(const std::string& text) override { seen_->reports.push_back(text); }
    void LeaveBreadcrumb(const std::string& message) override { seen_->breadcrumbs.push_back(message); }

private:
    std::shared_ptr<Seen> seen_;
};

// Builds one copy of a save slot as Java sends it. Without text the data field is an empty
// java::Value, which is not the same as an empty string.
java::Ref SlotCopy(std::optional<std::string> base64, std::string timestamp) {
    java::Value data = base64 ? java::Value(*base64) : java::Value{};
    return Answer({{"serverTimestamp", timestamp}, {"data", data}});
}

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Holds the scripted runtime and the crash reporter's record for one test. Both are shared
// pointers, since the installed runtime and factory keep their own hold on them.
class AndroidBridge : public PlatformTest {
protected:
    // The base class is set up first, then the runtime is given its methods, and only then is it
    // installed, so the SDK cannot meet a half-scripted one.
    void SetUp() override {
        PlatformTest::SetUp();
        runtime = std::make_shared<ScriptedRuntime>();
        // The method returns another scripted object, as the Java call returns a configuration
        // object. Its project id reappears in the submission address and its guid in a log line.
        runtime->sdk->methods["getCrashReporterConfig"] = [](const auto&) -> java::Value {
            auto config = std::make_shared<test::ScriptedObject>();
            config->methods["getProjectId"] = [](const auto&) -> java::Value {
                return std::string("project-7");
            };
            config->methods["getGuid"] = [](const auto&) -> java::Value { return std::string("guid-7"); };
            return java::Ref(config);
        };
        runtime->sdk->methods["getDvgSdkVersion"] = [](const auto&) -> java::Value {
            return std::string("2.4.1");
        };
        java::Runtime::Install(runtime);
        // The factory copies the shared pointer, so each client it makes writes to the same record
        // and does not depend on the fixture object itself.
        CrashReportClient::InstallFactory(
            [seen = crash] { return std::make_unique<RecordingCrashClient>(seen); });
    }
    // The scripted SDK is settled and the engine reset while the runtime is still installed; only
    // then is the runtime taken out. The base class comes last, the reverse of SetUp.
    void TearDown() override {
        runtime->sdk->Settle();
        Engine::Reset();
        java::Runtime::Install(nullptr);
        PlatformTest::TearDown();
    }
    test::ScriptedSdk& Sdk() { return *runtime->sdk; }

    std::shared_ptr<ScriptedRuntime> runtime;
    // Made with the fixture object, so it already exists when SetUp captures it.
    std::shared_ptr<RecordingCrashClient::Seen> crash = std::make_shared<RecordingCrashClient::Seen>();
};

TEST_F(AndroidBridge, TheJavaSdkIsMadeOnceWithTheCrashReporterAndAllButOneFeature) {
    EXPECT_EQ(SdkProvider::DefaultKind(), SdkKind::Android);
    SdkApi& sdk = SdkProvider::GetSdk();
    // Counts the Java SDK objects made. It is checked again after a facade call, which must reuse
    // the same object.
    EXPECT_EQ(runtime->made, 1);
    ASSERT_EQ(Sdk().CallsOf("init").size(), 1u);
    EXPECT_EQ(java::AsObject(Sdk().CallsOf("init")[0].args[0]), runtime->context);
    EXPECT_EQ(Sdk().CallsOf("registerDravellCallback").size(), 1u);
    // The address is the client's endpoint, then /dravell/, the project id from the Java
    // configuration and /json.
    EXPECT_EQ(crash->configuration.submissionUrl, "https://reports.example/dravell/project-7/json");
    EXPECT_EQ(crash->attributes.at("nativeSDKVersion"), "2.4.1");
    EXPECT_EQ(crash->attributes.at("CaptureNativeCrashes"), "true");
    EXPECT_EQ(log.CountContaining("UpdateCrashReporterConfig guid: guid-7"), 1u);
    for (Feature feature : {Feature::PlayerIdentity, Feature::Messaging, Feature::CloudSave, Feature::Stats,
                            Feature::Leaderboards, Feature::Achievements})
        EXPECT_TRUE(sdk.IsFeatureSupported(feature)) << int(feature);
    EXPECT_FALSE(sdk.IsFeatureSupported(Feature::SecondScreenInputController));
    // A value cast from a plain number is answered with false, not with an exception.
    EXPECT_FALSE(sdk.IsFeatureSupported(Feature(7)));
    DravellSdk::ShowDravellMenu(DravellSdk::TOP_RIGHT);
    ASSERT_EQ(Sdk().CallsOf("showDravellMenu").size(), 1u);
    // The menu gets the activity, while init was given the context; the two objects must not be
    // swapped.
    EXPECT_EQ(java::AsObject(Sdk().CallsOf("showDravellMenu")[0].args[0]), runtime->activity);
    // The position crosses to Java as a plain int, and TOP_RIGHT is 2 there.
    EXPECT_EQ(java::AsInt(Sdk().CallsOf("showDravellMenu")[0].args[1]), 2);
    EXPECT_EQ(runtime->made, 1);

    DravellSdk::LeaveBreadcrumb("opened the shop");
    std::runtime_error failure("a handled failure");
    // The exception is passed as a pointer, and its what() text becomes the report.
    DravellSdk::LogHandledException(&failure);
    EXPECT_EQ(crash->breadcrumbs, std::vector<std::string>{"opened the shop"});
    EXPECT_EQ(crash->reports, std::vector<std::string>{"a handled failure"});
}

TEST_F(AndroidBridge, SaveSendsBase64OrNullAndReadDecodesIt) {
    // The zero byte and the bytes above 127 would not survive as plain text, which is why the data
    // has to travel as Base64.
    Bytes payload = {0, 1, 2, 250, 251, 252, 'G'};
    // The inner list holds the arguments that the Java callback receives. The entry stays in
    // place, so it answers both saves below.
    Sdk().answers["saveSlot"] = {Answer({{"status", int32_t(0)}})};
    EXPECT_EQ(DravellCloudSave::SaveSlot("GameData", SlotInfo(payload)).Wait().status, CloudSaveStatus::Ok);
    EXPECT_EQ(DravellCloudSave::SaveSlot("GameData", SlotInfo()).Wait().status, CloudSaveStatus::Ok);
    auto saves = Sdk().CallsOf("saveSlot");
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(java::AsString(saves[0].args[0]), "GameData");
    // If decoding fails, "?" takes the place of the bytes, so the check reports a difference
    // instead of reading an empty optional.
    EXPECT_EQ(BytesOf(Codec::Base64Decode(*java::AsString(saves[0].args[1])).value_or("?")), payload);
    // A slot without data must reach Java as null; an empty string would be a different value.
    EXPECT_FALSE(java::AsString(saves[1].args[1]).has_value());

    Sdk().answers["readSlot"] = {
        Answer({{"status", int32_t(0)},
                {"remote",
                 SlotCopy(Codec::Base64Encode(std::string(payload.begin(), payload.end())), "2027-01-31")}})};
    ReadSlotResult read = DravellCloudSave::ReadSlot("GameData").Wait();
    ASSERT_TRUE(read.slotInfo.has_value());
    EXPECT_EQ(read.slotInfo->data, payload);
    EXPECT_EQ(read.slotInfo->serverSyncTimestamp, "2027-01-31");
    // The single remote copy becomes the slot's own data; a conflict is filled in only for the
    // conflict status.
    EXPECT_FALSE(read.conflictResolution.has_value());
}

TEST_F(AndroidBridge, EveryCloudSaveAnswerCompletesItsTask) {
    // One answer from Java and the result it must give; the first field names the row in a failure
    // message. A null answer and a callback without arguments both end as ErrorUnknown. A status
    // without a name, 4242, is passed on as it is, while data that does not decode turns status 0
    // into ErrorUnknown.
    struct Case {
        const char* what;
        std::vector<java::Value> answer;
        CloudSaveStatus status;
        std::optional<Bytes> data;
        bool conflict;
    } cases[] = {
        {"no answer object", {java::Value{}}, CloudSaveStatus::ErrorUnknown, std::nullopt, false},
        {"no answer at all", {}, CloudSaveStatus::ErrorUnknown, std::nullopt, false},
        {"no copies", {Answer({{"status", int32_t(0)}})}, CloudSaveStatus::Ok, std::nullopt, false},
        {"a network error",
         {Answer({{"status", int32_t(1003)}})},
         CloudSaveStatus::ErrorNetwork,
         std::nullopt,
         false},
        {"a status of a newer platform",
         {Answer({{"status", int32_t(4242)}})},
         CloudSaveStatus(4242),
         std::nullopt,
         false},
        {"data that is not Base64",
         {Answer({{"status", int32_t(0)}, {"remote", SlotCopy("not*base64", "t")}})},
         CloudSaveStatus::ErrorUnknown,
         std::nullopt,
         false},
        {"a conflict",
         {Answer({{"status", int32_t(1)},
                  {"local", SlotCopy(Codec::Base64Encode("mine"), "t1")},
                  {"remote", SlotCopy(Codec::Base64Encode("theirs"), "t2")}})},
         CloudSaveStatus::SlotConflict,
         std::nullopt,
         true},
    };
    for (const Case& c : cases) {
        Sdk().answers["readSlot"] = c.answer;
        Task<ReadSlotResult> task = DravellCloudSave::ReadSlot("GameData");
        // The limited wait makes a task that never completes fail here with the row's name, where
        // Wait would hang the run.
        ASSERT_TRUE(task.WaitFor(5)) << c.what;
        const ReadSlotResult& result = task.Result();
        EXPECT_EQ(result.status, c.status) << c.what;
        // The slot information is present for failures too; only the data inside it is empty.
        ASSERT_TRUE(result.slotInfo.has_value()) << c.what;
        EXPECT_EQ(result.slotInfo->data, c.data) << c.what;
        EXPECT_EQ(result.conflictResolution.has_value(), c.conflict) << c.what;
        if (c.conflict) {
            // In a conflict the two copies are found here, local and remote apart, and the slot's
            // own data stays empty because neither has been chosen.
            EXPECT_EQ(result.conflictResolution->local.data, BytesOf("mine"));
            EXPECT_EQ(result.conflictResolution->remote.serverSyncTimestamp, "t2");
        }
    }
    // Row 6 is the conflict, counted from 0, so a row added before it would shift this index. A
    // resolve can itself meet a new conflict.
    Sdk().answers["resolveConflict"] = cases[6].answer;
    EXPECT_EQ(DravellCloudSave::ResolveConflict("GameData", CloudSaveResolution::KeepRemote).Wait().status,
              CloudSaveStatus::SlotConflict);
    // KeepRemote crosses to Java as 1.
    EXPECT_EQ(java::AsInt(Sdk().CallsOf("resolveConflict")[0].args[1]), 1);
}

TEST_F(AndroidBridge, SlotIdsAndIdentitiesAreDecodedAndABadAnswerStillCompletes) {
    // This callback takes two arguments, the status and the list, where the slot calls take one
    // object. A null list gives no ids and does not fail the task.
    Sdk().answers["getSlotIds"] = {int32_t(1003), java::Value{}};
    GetSlotIdsResult none = DravellCloudSave::GetSlotIds().Wait();
    EXPECT_EQ(none.status, CloudSaveStatus::ErrorNetwork);
    EXPECT_TRUE(none.slotIds.empty());
    Sdk().answers["getSlotIds"] = {int32_t(0), JavaList({std::string("GameData"), std::string("old")})};
    EXPECT_EQ(DravellCloudSave::GetSlotIds().Wait().slotIds, (std::vector<std::string>{"GameData", "old"}));

    // Builds one player's entry. Even an entry with status 1, not found, carries a handle here, so
    // the test can tell that it is ignored.
    auto identity = [](int32_t status, std::string id) {
        return java::Value(
            Answer({{"status", status}, {"playerId", id}, {"handle", std::string("h-" + id)}}));
    };
    Sdk().answers["getPlayerIdentities"] = {
        Answer({{"status", int32_t(0)},
                {"playerIdentities", JavaList({identity(0, "ME"), identity(1, "notfound")})}})};
    GetPlayerIdentitiesResult found = DravellPlayerIdentity::GetPlayerIdentities({"ME", "notfound"}).Wait();
    ASSERT_TRUE(found.identities.has_value());
    EXPECT_EQ(found.identities->size(), 2u);
    // The list from Java becomes a map keyed by player id.
    EXPECT_EQ(found.identities->at("ME").playerIdentity->handle, "h-ME");
    EXPECT_EQ(found.identities->at("notfound").status, PlayerIdentityStatus::NotFound);
    // A player who was not found keeps an entry with its status, but gets no identity, although
    // Java sent a handle.
    EXPECT_FALSE(found.identities->at("notfound").playerIdentity.has_value());
    // The ids reach Java as a list of strings in the order in which they were asked.
    std::vector<std::string> asked =
        std::get<std::vector<std::string>>(Sdk().CallsOf("getPlayerIdentities")[0].args[0]);
    EXPECT_EQ(asked, (std::vector<std::string>{"ME", "notfound"}));

    // One player named twice cannot be told apart: the task completes, as a failure.
    Sdk().answers["getPlayerIdentities"] = {Answer(
        {{"status", int32_t(0)}, {"playerIdentities", JavaList({identity(0, "ME"), identity(0, "ME")})}})};
    Task<GetPlayerIdentitiesResult> twice = DravellPlayerIdentity::GetPlayerIdentities({"ME"});
    ASSERT_TRUE(twice.WaitFor(5));
    EXPECT_EQ(twice.Result().status, RequestStatus::ErrorUnknown);
    // Java reported status 0, yet the whole result fails: no map with only one of the two entries
    // is handed out.
    EXPECT_FALSE(twice.Result().identities.has_value());
}

TEST_F(AndroidBridge, TheCurrentPlayerIsAnsweredAtOnce) {
    // Nothing has been scripted for this method yet, and the missing player comes back as an empty
    // optional.
    EXPECT_FALSE(DravellPlayerIdentity::GetCurrentPlayer().has_value());
    // Scripted under methods and not under answers, because the value is returned by the call
    // itself and not through a callback.
    Sdk().methods["getCurrentPlayer"] = [](const auto&) -> java::Value {
        auto player = std::make_shared<test::ScriptedObject>();
        player->methods["getPlayerId"] = [](const auto&) -> java::Value { return std::string("ABC"); };
        player->methods["getHandle"] = [](const auto&) -> java::Value { return std::string("Mossy"); };
        return java::Ref(player);
    };
    // There is no task to wait for; the player is compared directly with the returned optional.
    EXPECT_EQ(DravellPlayerIdentity::GetCurrentPlayer(), PlayerIdentity("ABC", "Mossy"));
}

TEST_F(AndroidBridge, AJavaExceptionReachesTheCaller) {
    // The exception is thrown inside the scripted Java method and must pass through the facade
    // with its type unchanged.
    Sdk().methods["hideDravellMenu"] = [](const auto&) -> java::Value {
        throw java::JavaException("IllegalStateException");
    };
    EXPECT_THROW(DravellSdk::HideDravellMenu(), java::JavaException);
}

TEST_F(AndroidBridge, BoardsStatsAndAchievementsAreConvertedAsThePlatformSendsThem) {
    // Builds one row of a board. The integer types matter: the rank is a 32-bit Java int and the
    // score a 64-bit long, so rank 1 has a score of 999 as int64_t.
    auto entry = [](int32_t rank, std::string handle) {
        return java::Value(Answer({{"position", rank},
                                   {"rank", rank},
                                   {"score", int64_t(1000 - rank)},
                                   {"playerId", std::string("P") + std::to_string(rank)},
                                   {"handle", handle}}));
    };
    // The list holds a null between two rows and an empty handle in the last one, to check that
    // the first is dropped and the second counts as no handle.
    Sdk().answers["getMoreEntries"] = {
        Answer({{"status", int32_t(0)},
                {"startCursor", std::string("s")},
                {"endCursor", std::string("e")},
                {"hasMoreAfterEnd", true},
                {"hasMoreBeforeStart", false},
                {"entries", JavaList({entry(1, "Mossy"), java::Value{}, entry(2, "")})}})};
    LeaderboardEntriesResult page =
        Leaderboards::GetMoreEntries("BOARD", 10, "cursor-1", FetchDirection::After).Wait();
    auto call = Sdk().CallsOf("getMoreEntries").at(0);
    EXPECT_EQ(java::AsString(call.args[1]), "cursor-1"); // Java takes the cursor before the size
    EXPECT_EQ(java::AsInt(call.args[2]), 10);
    // The direction After is sent as 1.
    EXPECT_EQ(java::AsInt(call.args[3]), 1);
    ASSERT_TRUE(page.page.has_value());
    ASSERT_EQ(page.page->leaderboardEntries.size(), 2u);
    EXPECT_EQ(page.page->leaderboardEntries[0].playerIdentity.handle, "Mossy");
    EXPECT_FALSE(page.page->leaderboardEntries[1].playerIdentity.handle.has_value());
    // With the null left out, the second row of the page is the player with rank 2.
    EXPECT_EQ(page.page->leaderboardEntries[1].playerIdentity.playerId, "P2");

    const std::map<std::string, java::Value> flags = {{"hasMoreAfterEnd", false},
                                                      {"hasMoreBeforeStart", false}};
    // Takes the fields by value and adds the two flags to that copy. The map's insert keeps a key
    // that is already there, so a caller's own flag would win.
    auto withFlags = [&](std::map<std::string, java::Value> fields) {
        fields.insert(flags.begin(), flags.end());
        return java::Value(Answer(fields));
    };
    // The end cursor is missing here. The status stays Ok, but no page is built, since a page
    // needs both cursors.
    Sdk().answers["getTopEntries"] = {withFlags({{"status", int32_t(0)}, {"startCursor", std::string("s")}})};
    LeaderboardEntriesResult noCursor = Leaderboards::GetTopEntries("BOARD", 5).Wait();
    EXPECT_EQ(noCursor.status, LeaderboardStatus::Ok);
    EXPECT_FALSE(noCursor.page.has_value());
    // With both cursors but no list of entries there is a page, and it is empty.
    Sdk().answers["getTopEntries"] = {withFlags(
        {{"status", int32_t(0)}, {"startCursor", std::string("s")}, {"endCursor", std::string("e")}})};
    LeaderboardEntriesResult noList = Leaderboards::GetTopEntries("BOARD", 5).Wait();
    ASSERT_TRUE(noList.page.has_value());
    EXPECT_TRUE(noList.page->leaderboardEntries.empty());

    // The answer carries both numbers along with a network error. The submitted 7 is kept so that
    // the caller knows what failed, while the total of 70 is dropped.
    Sdk().answers["submitStatNow"] = {Answer({{"status", int32_t(1003)},
                                              {"statName", std::string("TOWNS")},
                                              {"submittedStatValue", int64_t(7)},
                                              {"aggregatedStatValue", int64_t(70)}})};
    SubmitStatResult failed = Stats::SubmitStatNow(StatItem("TOWNS", 7)).Wait();
    EXPECT_EQ(failed.status, StatsStatus::ErrorNetwork);
    ASSERT_TRUE(failed.submittedStat.has_value());
    EXPECT_EQ(failed.submittedStat->value(), 7);
    EXPECT_FALSE(failed.aggregatedStat.has_value());

    // A failed unlock still hands on the achievement it was about, next to the error.
    Sdk().answers["unlockAchievement"] = {
        Answer({{"status", int32_t(1009)},
                {"achievement", Answer({{"name", std::string("FIRST")}, {"isLocked", true}})}})};
    UnlockAchievementResult unlock = Achievements::UnlockAchievement("FIRST").Wait();
    EXPECT_EQ(unlock.status, AchievementStatus::ErrorInternal);
    ASSERT_TRUE(unlock.achievement.has_value());
    EXPECT_EQ(unlock.achievement->name, "FIRST");

    // A null answer completes the task with ErrorUnknown.
    Sdk().answers["getAchievements"] = {java::Value{}};
    EXPECT_EQ(Achievements::GetAchievements().Wait().status, AchievementStatus::ErrorUnknown);
    // The event's name gets the game.inGame prefix, and an event without fields sends an empty
    // JSON object, not an empty string.
    DravellSdk::LogInGameEvent(NewGameStart());
    auto sent = Sdk().CallsOf("sendCLEvent").at(0);
    EXPECT_EQ(java::AsString(sent.args[0]), "game.inGame.NewGameStart");
    EXPECT_EQ(java::AsString(sent.args[1]), "{}");
}

TEST_F(AndroidBridge, NoLogLineHoldsTheAccessTokenOrThePushToken) {
    // The text is distinctive, so finding it in a log line can only mean that a token was written
    // there.
    const std::string token = "tok-3f9a2c-very-secret";
    RecordingReceiver receiver;
    Event::RegisterEventReceiver(&receiver);
    // Making the SDK registers its callback with Java, which has to happen before an event can be
    // sent through it.
    SdkProvider::GetSdk();
    DravellProfile profile{"gamer", "logging", token, {"en", "GB", ""}, "PLAYER7"};
    // The message is the real event text, with the profile and its access token inside, so both
    // ways below handle the token itself.
    std::string message = DravellEventSenderImpl::WriteEvent(
        {std::string(Event::ON_USER_STATE_CHANGE), SdkStateJson::Write({profile, std::nullopt})});
    Sdk().SendEvent(message);
    SdkProvider provider;
    // The same message is sent again by a second way, directly to a provider. The receiver
    // therefore hears two events after the frames have run.
    provider.OnDvEvent(message);
    RunFrames();
    ASSERT_EQ(receiver.heard.size(), 2u);
    EXPECT_EQ(receiver.heard[0].current->dravellAccessToken, token); // the game still gets it
    // The two ways write different log lines, told apart by the first letter, and each names the
    // event without its content.
    EXPECT_EQ(log.CountContaining("onDvEvent " + std::string(Event::ON_USER_STATE_CHANGE)), 1u);
    EXPECT_EQ(log.CountContaining("OnDvEvent eventId=onUserStateChange"), 1u);
    // The push token contains the access token, so a single search at the end covers both.
    DravellMessaging::OnPushToken("push-" + token);
    ASSERT_EQ(Sdk().CallsOf("onPushToken").size(), 1u);
    // Guards the next check: finding no token proves something only if lines were written at all.
    EXPECT_GT(log.Lines().size(), 10u);
    EXPECT_EQ(log.CountContaining(token), 0u);
}

} // namespace
} // namespace mb::dravell

namespace mb::dravell {
namespace {

// A missing child or label gives "(none)", so a badly built row fails a text comparison and does
// not stop the test on a null pointer.
std::string TextAt(GameObject& row, const char* child) {
    GameObject* object = row.FindDeep(child);
    Label* label = object ? object->GetComponent<Label>() : nullptr;
    return label ? label->Text() : "(none)";
}

TEST_F(AndroidBridge, TheSampleBoardDrawsAPageWithCursorsAtItsEnds) {
    // The score is a hundred times the rank, so the third row must show 300.
    auto entry = [](int32_t rank) {
        return java::Value(Answer({{"position", rank},
                                   {"rank", rank},
                                   {"score", int64_t(100 * rank)},
                                   {"playerId", std::string("P") + std::to_string(rank)},
                                   {"handle", std::string("Cat ") + std::to_string(rank)}}));
    };
    // The outer vector is the callback's argument list with one object in it. The cursors are
    // called "start" and "end" so that the test can see which one a row took.
    auto page = [&](std::vector<java::Value> entries) {
        return std::vector<java::Value>{Answer({{"status", int32_t(0)},
                                                {"startCursor", std::string("start")},
                                                {"endCursor", std::string("end")},
                                                {"hasMoreAfterEnd", true},
                                                {"hasMoreBeforeStart", false},
                                                {"entries", JavaList(std::move(entries))}})};
    };
    SceneManager::LoadScene("sdk_sample");
    // Frames run after the load and before the screen is looked up by name.
    RunFrames();
    GameObject* screen = GameObject::FindInScenes("sdk_sample");
    ASSERT_NE(screen, nullptr);
    screen->GetComponent<SdkTester>()->ShowLeaderboard();
    auto* panel = screen->FindDeep("LeaderboardsPanel")->GetComponent<LeaderboardsPanel>();
    GameObject* content = screen->FindDeep("LeaderboardsPanelContent");
    // Counts what the player would see: inactive children are skipped, and so are rows that have
    // been destroyed but still hang under the content.
    auto rowsShown = [&] {
        std::vector<GameObject*> rows;
        for (const auto& child : content->Children())
            if (child->activeSelf() && child->IsAlive()) rows.push_back(child.get());
        return rows;
    };
    // The answer arrives at a moment the test does not control, so frames run until the count fits
    // or five seconds have passed. On a timeout the rows shown are returned as they are, and the
    // caller's ASSERT reports the number.
    auto runUntilRows = [&](size_t count) {
        auto start = std::chrono::steady_clock::now();
        while (rowsShown().size() != count &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
            RunFrames();
        return rowsShown();
    };

    Sdk().answers["getTopEntries"] = page({entry(1), entry(2), entry(3)});
    panel->getTopEntries();
    std::vector<GameObject*> rows = runUntilRows(3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextAt(*rows[0], "Name"), "Cat 1");
    EXPECT_EQ(TextAt(*rows[2], "Score"), "300");
    // Only the ends of a page have a cursor: the first row and the last show the button, the one
    // between them does not.
    EXPECT_TRUE(rows[0]->FindDeep("CursorButton")->activeSelf());
    EXPECT_FALSE(rows[1]->FindDeep("CursorButton")->activeSelf());
    EXPECT_TRUE(rows[2]->FindDeep("CursorButton")->activeSelf());
    // No count has been entered yet, so 10 is the number the panel asks for by itself.
    EXPECT_EQ(java::AsInt(Sdk().CallsOf("getTopEntries")[0].args[1]), 10);

    // A page of one row makes that row both the first and the last.
    Sdk().answers["getTopEntries"] = page({entry(7)});
    panel->getTopEntries();
    RunFrames(); // the old rows go at the frame's end
    rows = runUntilRows(1);
    ASSERT_EQ(rows.size(), 1u);
    GameObject* cursor = rows[0]->FindDeep("CursorButton");
    EXPECT_TRUE(cursor->activeSelf());
    cursor->GetComponent<Button>()->Click();
    // Where both ends fall on the same row, the click takes the start cursor.
    EXPECT_EQ(panel->cursorValue, "start");

    panel->onLeaderboardValueChanged("abc");
    panel->getTopEntries();
    // The text "abc" is no number, so the panel logs it and sends nothing: the count of calls
    // stays at the two made before.
    EXPECT_EQ(Sdk().CallsOf("getTopEntries").size(), 2u);
    EXPECT_EQ(log.CountContaining("Invalid leaderboard count value abc"), 1u);
}

} // namespace
} // namespace mb::dravell
