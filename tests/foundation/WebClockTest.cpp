// The web clock: with no address it sends nothing; with one it reads the service's time in UTC,
// and the leader renews it every five seconds and keeps it as the device's local time.
#include "FoundationFixture.h"
#include "engine/core/GameObject.h"
#include "engine/device/Http.h"
#include "engine/device/Settings.h"
#include "engine/device/SystemInfo.h"
#include "engine/widgets/Label.h"
#include "foundation/webclock/Example.h"
#include "foundation/webclock/UTime.h"
#include "foundation/webclock/U_time_leader.h"

#include <atomic>
#include <optional>

using namespace mb;
using namespace mb::test;

namespace {

// A prefix of the address in the settings below. Mount and Unmount must be given the same string.
constexpr const char* Service = "local://clock/";

class WebClockTest : public FoundationTest {
protected:
    // The settings are emptied after the base set-up, so there is no service address until a test
    // calls Serve.
    void SetUp() override {
        FoundationTest::SetUp();
        Settings::Reset();
    }
    // The mounted handler holds a pointer to this test, so it is removed before the rest is taken
    // down.
    void TearDown() override {
        Http::Unmount(Service);
        Settings::Reset();
        FoundationTest::TearDown();
    }
    // The service at its address, answering `body` and counting the questions.
    void Serve(std::string body, long status = 200) {
        Settings::LoadText(R"({"timeServiceUrl":"local://clock/now"})", "settings.json");
        // Body and status are captured by value, because the handler runs after Serve has
        // returned.
        Http::Mount(Service, [this, body, status](const HttpRequest&) {
            ++asked;
            return HttpResponse{HttpResponse::Outcome::Ok, status, body, {}};
        });
    }
    // Thirty frames make one second of engine time.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::Frame(1.0 / 30.0, false);
    }
    // Held in an optional by the tests, so an answer that has not come differs from one that
    // reports failure.
    struct Answer {
        bool success = false;
        std::string error;
        DateTime time;
    };
    // Makes a new object on each call. Inside the fixture this name hides the engine's own Clock.
    static UTime& Clock() { return *GameObject::Create("clock")->AddComponent<UTime>(); }

    // Atomic, so the handler may count on whichever thread it is run.
    std::atomic<int> asked = 0;
};

// No frame is run here, so both callbacks must have been called before the methods return. A
// failure carries an error text and a zero time.
TEST_F(WebClockTest, WithNoAddressNothingIsSentAndEveryQuestionFails) {
    UTime& clock = Clock();
    std::optional<Answer> answer;
    clock.GetUtcTimeAsync(
        [&](bool ok, const std::string& error, DateTime time) { answer = Answer{ok, error, time}; });
    std::optional<bool> connected;
    clock.HasConnection([&](bool ok) { connected = ok; });
    EXPECT_EQ(Http::InFlight(), 0u);
    ASSERT_TRUE(answer && connected);
    EXPECT_FALSE(answer->success);
    EXPECT_FALSE(answer->error.empty());
    EXPECT_EQ(answer->time.ticks, 0);
    EXPECT_FALSE(*connected);
}

// The offset is taken off to reach UTC: 21:00:05 less 9 hours and 07:30:05 plus 4:30 are both
// 12:00:05. Blanks around the text are accepted. "+9:000" has the length of an offset but not its
// form, and is refused.
TEST_F(WebClockTest, TheServicesTimeIsReadInUtc) {
    struct Case {
        const char* body;
        bool success;
        DateTime time;
    } const cases[] = {
        {"2027-01-31T12:00:05Z", true, DateTime::FromParts(2027, 1, 31, 12, 0, 5)},
        {" 2027-01-31T21:00:05+09:00\n", true, DateTime::FromParts(2027, 1, 31, 12, 0, 5)},
        {"2027-01-31T07:30:05-04:30", true, DateTime::FromParts(2027, 1, 31, 12, 0, 5)},
        {"soon", false, DateTime{}},
        {"2027-01-31T21:00:05+9:000", false, DateTime{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // A handler keeps the body it was mounted with, so each case replaces the one before.
        Http::Unmount(Service);
        Serve(c.body);
        std::optional<Answer> answer;
        Clock().GetUtcTimeAsync(
            [&](bool ok, const std::string& error, DateTime time) { answer = Answer{ok, error, time}; });
        // The reply is delivered during a later frame. The wait ends with the answer or after 30
        // frames, so a lost reply fails the assert instead of hanging.
        for (int frame = 0; frame < 30 && !answer; ++frame)
            Frames(1);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->success, c.success) << answer->error;
        EXPECT_EQ(answer->time.ticks, c.time.ticks);
    }
    // A service that answers with an error status is no connection.
    Http::Unmount(Service);
    Serve("", 503);
    std::optional<bool> connected;
    Clock().HasConnection([&](bool ok) { connected = ok; });
    for (int frame = 0; frame < 30 && !connected; ++frame)
        Frames(1);
    ASSERT_TRUE(connected);
    EXPECT_FALSE(*connected);
}

// One leader for the run: it asks at once and every five seconds, and holds the local time.
TEST_F(WebClockTest, TheLeaderRenewsTheTimeEveryFiveSecondsAndASecondLeaderGoes) {
    Serve("2027-01-31T12:00:05Z");
    Clock();
    U_time_leader* leader = GameObject::Create("leader")->AddComponent<U_time_leader>();
    // A Ref rather than a plain pointer, since this object destroys itself and the Ref then tests
    // false.
    Ref<GameObject> second(GameObject::Create("second"));
    second->AddComponent<U_time_leader>();
    Frames(3);
    EXPECT_FALSE(second) << "the second removes itself";
    EXPECT_EQ(U_time_leader::me.TryGet(), leader);
    EXPECT_TRUE(leader->Time_reading);
    // The expected value goes through ToLocal as well, so the test holds in any time zone.
    EXPECT_EQ(leader->world_date.ticks, UTime::ToLocal(DateTime::FromParts(2027, 1, 31, 12, 0, 5)).ticks);
    const int first = asked;
    // 152 frames are about 5.07 seconds: one period with two frames to spare, and far short of a
    // second one.
    Frames(5 * 30 + 2);
    EXPECT_EQ(asked, first + 1);

    // A load forgets the time until an answer comes; a failed answer leaves none.
    leader->Time_Load();
    EXPECT_TRUE(leader->time_Load_ING);
    EXPECT_FALSE(leader->Time_reading);
    // Called by hand while the request sent by Time_Load is still out. That request is not
    // cancelled, and its answer sets the time two frames later.
    leader->OnTimeReceived(false, "no answer", DateTime{});
    EXPECT_FALSE(leader->time_Load_ING);
    EXPECT_FALSE(leader->Time_reading);
    Frames(2);
    EXPECT_TRUE(leader->Time_reading) << "the load's own answer came";
}

TEST_F(WebClockTest, TheExampleShowsTheTimeOrWhyThereIsNone) {
    GameObject* holder = GameObject::Create("example");
    auto* example = holder->AddComponent<Example>();
    example->Time = GameObject::Create("time", holder)->AddComponent<Label>();
    example->Time_2 = GameObject::Create("time2", holder)->AddComponent<Label>();
    const DateTime noon = DateTime::FromParts(2027, 1, 31, 12, 0, 5);
    example->OnTimeReceived(true, "", noon);
    // Written from the converted time, so the expected text follows the zone of the machine.
    const std::string local = Example::Written(UTime::ToLocal(noon));
    EXPECT_EQ(example->Time->text, "Network time (UTC+0) = 2027-01-31 12:00:05\nTo local time = " + local);
    EXPECT_EQ(example->Time_2->text, "To local time = " + local);
    // On failure the error text takes the place of the time in the first label.
    example->OnTimeReceived(false, "no answer", DateTime{});
    EXPECT_EQ(example->Time->text, "no answer");
}

} // namespace
