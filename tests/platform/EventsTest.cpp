/*
 * Follows what the platform reports, from the thread that raises it to the game's receiver. Event
 * text is JSON that is queued when it is added and handed on only when a frame runs on the main
 * thread, after any queued responses. The SDK sends a log-in event of its own, so many tests first
 * run a frame and clear what the receiver heard. The tests at the end cover malformed text and the
 * object that holds deep links.
 */
#include "PlatformFixture.h"
#include "engine/core/GameObject.h"
#include "platform/DravellCloudSave.h"
#include "platform/DravellDeepLinkHandler.h"
#include "platform/DravellSdk.h"
#include "platform/ResponseManager.h"

#include <chrono>
#include <thread>

namespace mb::dravell {
namespace {

std::string EventJson(std::string_view id, const std::string& message = "") {
    return DravellEventSenderImpl::WriteEvent({std::string(id), message});
}

// The state is written as JSON and then placed as a string in the event's message, so it is parsed
// in two steps. The outer event can be sound while the text inside it is not.
std::string UserState(const std::optional<DravellProfile>& current,
                      const std::optional<DravellProfile>& previous) {
    return EventJson(Event::ON_USER_STATE_CHANGE, SdkStateJson::Write({current, previous}));
}

// The braces fill the fields by position, so their order must match DravellProfile. With an empty
// playerId the other fields still hold text, which lets a test show that the id alone decides
// whether a profile counts.
DravellProfile Profile(std::string playerId) {
    return {"gamer-" + playerId, "log-" + playerId, "secret-token-" + playerId, {"fr", "FR", ""}, playerId};
}

using PlatformEvents = PlatformTest;

TEST_F(PlatformEvents, EventsFromAnotherThreadReachTheReceiverOnTheMainThreadInOrder) {
    SdkProvider::Prefer(SdkKind::Dummy);
    SdkProvider::GetSdk();
    RecordingReceiver receiver;
    Event::RegisterEventReceiver(&receiver);
    RunFrames(); // the dummy's own log-in
    receiver.heard.clear();

    constexpr int Events = 300;
    // Three kinds of event take turns, so a lost or swapped event shows up as a wrong kind at its
    // index. The user events also carry their number: index 5 must be "user" with player "P5".
    std::thread platform([] {
        for (int i = 0; i < Events; ++i) {
            if (i % 3 == 0) DravellEventSenderImpl::AddDravellEvent(EventJson(Event::ON_DRAVELL_UI_VISIBLE));
            if (i % 3 == 1) DravellEventSenderImpl::AddDravellEvent(EventJson(Event::ON_DRAVELL_UI_HIDDEN));
            if (i % 3 == 2)
                DravellEventSenderImpl::AddDravellEvent(
                    UserState(Profile("P" + std::to_string(i)), std::nullopt));
        }
    });
    // Frames run while the platform thread is still sending; nothing reaches the receiver between them.
    while (receiver.heard.size() < size_t(Events))
        RunFrames();
    // Joined before the first ASSERT, which returns from the test on failure: a std::thread
    // destroyed while still joinable ends the process.
    platform.join();
    ASSERT_EQ(receiver.heard.size(), size_t(Events));
    for (int i = 0; i < Events; ++i) {
        const auto& heard = receiver.heard[size_t(i)];
        EXPECT_EQ(heard.thread, std::this_thread::get_id());
        EXPECT_EQ(heard.kind, i % 3 == 0 ? "visible" : i % 3 == 1 ? "hidden" : "user") << i;
        if (i % 3 == 2) EXPECT_EQ(heard.current->playerId, "P" + std::to_string(i));
    }
}

TEST_F(PlatformEvents, AForeignEventIsDroppedAndThoseBehindItComeNextFrame) {
    SdkProvider::Prefer(SdkKind::Dummy);
    RecordingReceiver receiver;
    Event::RegisterEventReceiver(&receiver);
    SdkProvider::GetSdk();
    RunFrames();
    receiver.heard.clear();
    DravellEventSenderImpl::AddDravellEvent(EventJson(Event::ON_DRAVELL_UI_VISIBLE));
    DravellEventSenderImpl::AddDravellEvent(EventJson("onSomethingNew"));
    DravellEventSenderImpl::AddDravellEvent(EventJson(Event::ON_DRAVELL_UI_HIDDEN));
    RunFrames();
    // The foreign event ends this frame's delivery with one fault, so only "visible" has arrived.
    // "hidden" stays queued behind it and comes with the next frame.
    ASSERT_EQ(receiver.heard.size(), 1u);
    EXPECT_EQ(Faults::Count(), 1u);
    Faults::Clear();
    RunFrames();
    ASSERT_EQ(receiver.heard.size(), 2u);
    EXPECT_EQ(receiver.heard[1].kind, "hidden");
    // Text that does not parse is refused as it is added, so the exception reaches the sender and
    // the queue stays empty.
    EXPECT_THROW(DravellEventSenderImpl::AddDravellEvent("{not json"), std::exception);
    EXPECT_EQ(DravellEventSenderImpl::QueuedCount(), 0u);
}

TEST_F(PlatformEvents, EventsWaitForAReceiverAndALaterRegistrationReplacesTheFirst) {
    SdkProvider::Prefer(SdkKind::Dummy);
    EXPECT_FALSE(DravellSdk::IsInitialized());
    EXPECT_FALSE(DravellSdk::IsInitialized()); // asking made nothing
    // Asking for the version creates the SDK, while asking whether it is initialized does not.
    EXPECT_EQ(DravellSdk::GetSdkVersion(), "unversioned");
    EXPECT_TRUE(DravellSdk::IsInitialized());
    // Creating the SDK through a plain call records no main thread; a provider component placed on
    // an object does.
    EXPECT_FALSE(SdkProvider::GetMainThread().has_value());
    // Three frames pass with no receiver registered, and the log-in event must survive them to
    // reach the first one that registers.
    RunFrames(3);
    RecordingReceiver first, second;
    Event::RegisterEventReceiver(&first);
    RunFrames();
    ASSERT_EQ(first.heard.size(), 1u);
    EXPECT_EQ(first.heard[0].current->playerId, "PLAYER_ID");
    EXPECT_FALSE(first.heard[0].previous.has_value());
    Event::RegisterEventReceiver(&second);
    DravellEventSenderImpl::AddDravellEvent(EventJson(Event::ON_DRAVELL_UI_HIDDEN));
    // Registration replaces and does not add: the first receiver stays at one event and only the
    // second hears this one.
    RunFrames();
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_EQ(second.heard.size(), 1u);
}

TEST_F(PlatformEvents, OnlyALogInOrALogOutRefreshesTheCrashReports) {
    SdkProvider::Prefer(SdkKind::Dummy);
    RecordingReceiver receiver;
    Event::RegisterEventReceiver(&receiver);
    SdkProvider::GetSdk();
    RunFrames();
    // A refresh is due when exactly one of the two profiles is present, so a switch from A to B
    // gives none. Two profiles with empty ids still cause one event, but both arrive as nullopt.
    struct Case {
        std::optional<DravellProfile> current, previous;
        size_t refreshes;
        bool currentHeard, previousHeard;
    } cases[] = {
        {Profile("A"), std::nullopt, 1, true, false}, // log-in
        {std::nullopt, Profile("A"), 1, false, true}, // log-out
        {Profile("B"), Profile("A"), 0, true, true},  // switch
        {Profile(""), Profile(""), 0, false, false},  // empty ids are no profiles
    };
    for (const Case& c : cases) {
        receiver.heard.clear();
        // The log keeps growing across the cases, so each one compares the count after its event
        // with the count before.
        size_t before = log.CountContaining("UpdateCrashReporterConfig guid: ");
        DravellEventSenderImpl::AddDravellEvent(UserState(c.current, c.previous));
        RunFrames();
        ASSERT_EQ(receiver.heard.size(), 1u);
        EXPECT_EQ(log.CountContaining("UpdateCrashReporterConfig guid: ") - before, c.refreshes);
        EXPECT_EQ(receiver.heard[0].current.has_value(), c.currentHeard);
        EXPECT_EQ(receiver.heard[0].previous.has_value(), c.previousHeard);
    }
}

TEST_F(PlatformEvents, ResponsesQueuedFromAnyThreadRunOnTheMainThreadBeforeEvents) {
    std::vector<std::string> order;
    SdkProvider::Prefer(SdkKind::Dummy);
    struct Receiver : RecordingReceiver {
        std::vector<std::string>* order;
        void OnDravellUIVisible() override { order->push_back("event"); }
    } receiver;
    receiver.order = &order;
    Event::RegisterEventReceiver(&receiver);
    SdkProvider::GetSdk();
    RunFrames();
    // The event is queued before the responses, so the order checked at the end cannot come from
    // the order of adding.
    DravellEventSenderImpl::AddDravellEvent(EventJson(Event::ON_DRAVELL_UI_VISIBLE));
    std::thread([&] {
        // The lambdas hold order by reference, which works because it outlives the frame that runs
        // them. Joining the thread at once makes sure the response is queued before that frame
        // starts.
        ResponseManager::AddNewResponseFromAnyThread(ResponseDispatcher([&] {
            order.push_back("response");
            // Queued while the queue runs: still this frame.
            ResponseManager::AddNewResponseFromAnyThread(
                ResponseDispatcher([&] { order.push_back("chained"); }));
        }));
    }).join();
    RunFrames();
    EXPECT_EQ(order, (std::vector<std::string>{"response", "chained", "event"}));
}

TEST_F(PlatformEvents, TheDesktopLogsInAfterAWaitOnTheFirstLaunchAndAtOnceAfter) {
    DravellSdkDesktopImpl::SetFirstLaunchDelay(0.3);
    RecordingReceiver receiver;
    Event::RegisterEventReceiver(&receiver);
    // Taken before the first call that starts the SDK, so the time measured below covers the whole
    // 0.3 second wait and cannot come out short.
    auto start = std::chrono::steady_clock::now();
    // The player's id is known at once on a first launch; only the log-in event is held back. The
    // frame below must therefore deliver nothing.
    std::string player = DravellPlayerIdentity::GetCurrentPlayer()->playerId;
    RunFrames();
    EXPECT_TRUE(receiver.heard.empty());
    // Runs frames until the event comes, for at most five seconds, so a log-in that never arrives
    // fails the test instead of hanging it.
    while (receiver.heard.empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RunFrames();
    }
    ASSERT_EQ(receiver.heard.size(), 1u);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(receiver.heard[0].current->playerId, player);
    EXPECT_TRUE(receiver.heard[0].current->dravellAccessToken.empty());

    // The profile now exists, so the second run logs in during its first frame. The receiver has
    // to be registered again after the reset, and it still holds the first event, which puts the
    // new one at index 1.
    Engine::Reset();
    Event::RegisterEventReceiver(&receiver);
    SdkProvider::GetSdk();
    RunFrames();
    ASSERT_EQ(receiver.heard.size(), 2u);
    EXPECT_EQ(receiver.heard[1].current->playerId, player);
}

TEST_F(PlatformEvents, AProviderInTheFirstSceneRecordsTheMainThread) {
    GameObject* holder = GameObject::Create("platform");
    holder->AddComponent("SdkProvider");
    EXPECT_TRUE(SdkProvider::IsInitialized());
    // Adding the component both creates the SDK and records the thread it was added on.
    EXPECT_EQ(SdkProvider::GetMainThread(), std::this_thread::get_id());
    EXPECT_EQ(log.CountContaining("SdkProvider on object platform"), 1u);
}

} // namespace
} // namespace mb::dravell

namespace mb::dravell {
namespace {

TEST_F(PlatformEvents, AMalformedEventFromThePlatformIsAFaultAndThoseAfterItArrive) {
    SdkProvider::Prefer(SdkKind::Dummy);
    RecordingReceiver receiver;
    Event::RegisterEventReceiver(&receiver);
    SdkProvider::GetSdk();
    RunFrames();
    receiver.heard.clear();
    const size_t deep = 200000;
    // Some texts fail as events: broken JSON, an array where an object belongs, nesting far too
    // deep. The last two are well-formed events whose message is the damaged part.
    const std::string texts[] = {
        "{not json",
        "[\"onDravellUiVisible\"]",
        std::string(deep, '[') + std::string(deep, ']'),
        // A user state whose own text nests past any of ours.
        EventJson(Event::ON_USER_STATE_CHANGE,
                  "{\"currentProfile\":" + std::string(deep, '[') + std::string(deep, ']') + "}"),
        EventJson(Event::ON_USER_STATE_CHANGE, "{\"currentProfile\": {\"playerId\": "),
    };
    for (const std::string& text : texts) {
        Faults::Clear();
        // ReceiveEvent turns bad text into a fault, where AddDravellEvent throws. The frame is run
        // before counting so that damage found only on delivery is counted too: exactly one fault
        // per text, whichever step finds it.
        EXPECT_NO_THROW(SdkProvider::ReceiveEvent(text)) << text.substr(0, 60);
        RunFrames();
        EXPECT_EQ(Faults::Count(), 1u) << text.substr(0, 60);
        EXPECT_TRUE(receiver.heard.empty()) << text.substr(0, 60);
    }
    Faults::Clear();
    SdkProvider::ReceiveEvent(EventJson(Event::ON_DRAVELL_UI_HIDDEN));
    RunFrames();
    ASSERT_EQ(receiver.heard.size(), 1u);
    EXPECT_EQ(receiver.heard[0].kind, "hidden");
}

TEST_F(PlatformEvents, TextThatIsNoUtf8IsWrittenWithReplacementCharacters) {
    DravellProfile latin = Profile("P1");
    // The byte e9 is an accented e in Latin-1, but on its own it is not valid UTF-8. It comes back
    // as ef bf bd, the UTF-8 form of the replacement character U+FFFD, and the letters before it
    // are kept.
    latin.gamerProfileId = "Jos\xe9";
    std::string text;
    EXPECT_NO_THROW(text = UserState(latin, std::nullopt));
    DravellSdkState state = SdkStateJson::Read(SdkStateJson::ReadEvent(text).second);
    ASSERT_TRUE(state.currentProfile);
    EXPECT_EQ(state.currentProfile->gamerProfileId, "Jos\xef\xbf\xbd");
}

using DeepLinks = PlatformTest;

TEST_F(DeepLinks, ALinkIsLoggedWithoutItsQuery) {
    GameObject* object = GameObject::Create("links");
    auto* holder = object->AddComponent<DravellDeepLinkHandler>();
    // The holder keeps the whole link, query included, because the game may need the token. The
    // log gets only the part before the question mark, so code that logs deeplinkURL directly
    // would break this rule.
    DravellDeepLinkHandler::DeepLinkActivated().Invoke("mossbrook://gift/7?token=s3cr3t");
    EXPECT_EQ(holder->deeplinkURL, "mossbrook://gift/7?token=s3cr3t");
    EXPECT_EQ(log.CountContaining("s3cr3t"), 0u);
    EXPECT_EQ(log.CountContaining("mossbrook://gift/7"), 1u);
}

TEST_F(DeepLinks, TheFirstHolderKeepsTheLinkAndALaterOneRemovesItself) {
    GameObject* first = GameObject::Create("links");
    auto* holder = first->AddComponent<DravellDeepLinkHandler>();
    EXPECT_EQ(DravellDeepLinkHandler::Instance(), holder);
    // Before any link arrives the field reads "[none]" and not an empty string, so a test for
    // emptiness does not tell whether there is a link.
    EXPECT_EQ(holder->deeplinkURL, "[none]");
    DravellDeepLinkHandler::DeepLinkActivated().Invoke("mossbrook://gift/7");
    EXPECT_EQ(holder->deeplinkURL, "mossbrook://gift/7");
    GameObject* second = GameObject::Create("links again");
    // The Ref turns false once the object is destroyed, which the raw pointer cannot show. The
    // later holder takes its whole GameObject with it, so nothing else should be kept on that
    // object.
    Ref<GameObject> secondRef = second;
    second->AddComponent<DravellDeepLinkHandler>();
    RunFrames();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(DravellDeepLinkHandler::Instance(), holder);
}

} // namespace
} // namespace mb::dravell
