/*
 * Drives the server-corrected clock, the shared waits, the coroutine runner, the delayed actions
 * and the time texts on the fixture's virtual clock and hand-stepped frames. Device time moves
 * through clock_, while routines and waits move through Frames, at 1/30 of a second a frame unless
 * told otherwise. Faults are counted along the way, because an exception inside a routine ends up
 * in that list and not in the test.
 */
#include "FoundationFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "foundation/GameClockPort.h"
#include "foundation/OrvetCoroutine.h"
#include "foundation/Process.h"
#include "foundation/TimeTexts.h"
#include "foundation/TimedActions.h"
#include "foundation/UnbiasedTime.h"

#include <stdexcept>

using namespace mb;
using test::FoundationTest;

namespace {

// Stands in for the game's side of the clock: it counts the requests for server time and keeps the
// last offset reported. The -1 marks that no offset has been told yet.
class RecordingClockPort : public GameClockPort {
public:
    void GetServerTime() override { ++asked; }
    void ServerTimeOn(int64_t offset) override { told = offset; }
    int asked = 0;
    int64_t told = -1;
};

Routine Failing(int* steps) {
    ++*steps;
    throw std::runtime_error("the pot boiled over");
    // Never reached, yet needed: without a co_ keyword this would be an ordinary function and
    // would throw at the call, before the runner had a routine to guard.
    co_return;
}

// Steps once when started and then once a frame, so the count tells how long the runner kept it
// alive.
Routine Counting(int* steps) {
    for (;;) {
        ++*steps;
        co_await WaitFrame{};
    }
}

} // namespace

TEST_F(FoundationTest, TheClockFollowsTheServer) {
    RecordingClockPort port;
    // Attached ahead of the clock's first use, since that first use already sends a request, as
    // the count of 1 shows.
    GameClockPort::Attach(&port);
    UnbiasedTime& clock = UnbiasedTime::Instance();
    EXPECT_EQ(port.asked, 1);
    EXPECT_FALSE(clock.IsServerTime());
    DateTime device = clock_->UtcNow();
    EXPECT_EQ(clock.Now(), device);

    // The device is 10 seconds ahead of the server; the reply is measured at .9 of a second.
    clock_->Advance(TimeSpan::FromMilliseconds(900));
    // The offset is device time minus server time in whole seconds. The device has moved on 0.9 s
    // since the variable was read, so the gap is 10.9 s and is cut to 10; Now() then subtracts it
    // from device time. A server ahead of the device gives a negative offset.
    clock.SetServerTime(device - TimeSpan::FromSeconds(10));
    EXPECT_EQ(clock.timeOffset, 10);
    EXPECT_EQ(port.told, 10);
    EXPECT_TRUE(clock.IsServerTime());
    EXPECT_EQ(clock.Now(), clock_->UtcNow() - TimeSpan::FromSeconds(10));
    clock.SetServerTime(clock_->UtcNow() + TimeSpan::FromSeconds(5));
    EXPECT_EQ(clock.timeOffset, -5);

    clock.SessionStart();
    EXPECT_FALSE(clock.IsServerTime());
    EXPECT_EQ(clock.timeOffset, -5); // kept until the next reply
    EXPECT_EQ(port.asked, 2);
    // The bound is exclusive: the first moment of 2 January 2020 is accepted, that of 1 January is
    // not.
    EXPECT_TRUE(clock.EnableTime(DateTime::FromParts(2020, 1, 2)));
    EXPECT_FALSE(clock.EnableTime(DateTime::FromParts(2020, 1, 1)));
    // The port lives on this test's stack, so it has to be detached before the function returns.
    GameClockPort::Detach(&port);
}

TEST_F(FoundationTest, WaitsAreSharedByTheMillisecond) {
    // Equal waits are one object, compared here by pointer. 0.1 and 0.1004 both come to 100 ms,
    // and 0.0005 falls together with 0, which leaves three entries: 0.1, 0.2 and 0.
    EXPECT_EQ(Process::WaitSeconds(0.1f), Process::WaitSeconds(0.1004f));
    EXPECT_FLOAT_EQ(Process::WaitSeconds(0.1004f)->seconds, 0.1f);
    EXPECT_NE(Process::WaitSeconds(0.1f), Process::WaitSeconds(0.2f));
    EXPECT_EQ(Process::WaitSeconds(0.0005f), Process::WaitSeconds(0.0f));
    EXPECT_EQ(Process::Count(), 3u);
}

TEST_F(FoundationTest, TheRunnerEndsAFailingRoutineAndDiesWithItsScene) {
    int failed = 0, counted = 0;
    RoutineHandle handle = OrvetCoroutine::Start(Failing(&failed), "pot");
    EXPECT_TRUE(handle);
    // No frame has run yet: Start itself carries the routine to its first suspension or, as here,
    // to its exception.
    EXPECT_EQ(failed, 1);
    ASSERT_EQ(Faults::Count(), 1u);
    EXPECT_NE(Faults::Entries()[0].path.find("pot"), std::string::npos);
    EXPECT_EQ(Faults::Entries()[0].message, "the pot boiled over");
    Faults::Clear();

    RoutineHandle counting = OrvetCoroutine::Start(Counting(&counted), "count");
    Frames(2);
    // One step inside Start and one in each of the two frames.
    EXPECT_EQ(counted, 3);
    OrvetCoroutine::Stop(counting);
    Frames(1);
    EXPECT_EQ(counted, 3);

    RoutineHandle old = OrvetCoroutine::Start(Counting(&counted), "count");
    Write("scenes/next.xml", "<scene/>");
    SceneManager::LoadScene("next");
    Frames(1);
    // Read after the frame that follows the load, so the test does not depend on how many steps
    // the old routine made before the change.
    int atChange = counted;
    Frames(2);
    EXPECT_EQ(counted, atChange);
    EXPECT_FALSE(Routines::IsRunning(old));
    OrvetCoroutine::Stop(old); // a handle of the old runner stops nothing and does no harm
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(FoundationTest, TimedHelpers) {
    TimedActions& timed = TimedActions::Instance();
    int acted = 0;
    timed.DoDelayAction("test", [&] { ++acted; }, nullptr);
    EXPECT_EQ(acted, 0); // never in the same call
    Frames(1);
    EXPECT_EQ(acted, 1);

    GameObject* flag = GameObject::Create("flag");
    flag->SetActive(false);
    bool finished = false;
    timed.ActiveGameObjectDuration(flag, Process::WaitSeconds(0.5f), timed.wait1, [&] { finished = true; });
    // Four frames are about 0.13 s, when the flag is showing; the sixteen that follow reach about
    // 0.67 s, past the half-second wait, when it is hidden again and the callback has run.
    Frames(4);
    EXPECT_TRUE(flag->activeSelf());
    Frames(16);
    EXPECT_FALSE(flag->activeSelf());
    EXPECT_TRUE(finished);

    // A destroyed object is skipped by the showing helper, but ends the hiding one.
    GameObject* gone = GameObject::Create("gone");
    finished = false;
    timed.ActiveGameObjectDuration(gone, timed.wait1, timed.wait1, [&] { finished = true; });
    GameObject::Destroy(gone);
    Frames(10);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Faults::Count(), 0u);

    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    timed.RemoveParentDelay(child, timed.wait1);
    // Five frames are about 0.17 s, enough for wait1 to pass and the child to become a root
    // object.
    Frames(5);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(FoundationTest, TimeTexts) {
    // The unit words come from this sheet, with {0} standing for the number.
    Write("text/en/time.csv", "key,text\nsecond,{0}s\nminute,{0}m\nhour,{0}h\nday,{0}d\n"
                              "before_days,{0} days ago\nbefore_hours,{0} hours ago\nbefore_just,just now\n");
    const TimeTexts& texts = TimeTexts::Instance();
    struct Case {
        std::string got;
        const char* expected;
    };
    // The values sit on either side of a unit's edge. 3599 s is 59 : 59 and 3600 s brings in the
    // hours, which run on past two digits (360000 s is 100 hours) without turning into days. Where
    // one unit is shown it is rounded down: 86399 s is 23h, 7300 s is 2h, and 50 hours ago is 2
    // days ago. In minutes, 1500 is 1440 + 60, so 1d 1h.
    const Case cases[] = {
        {texts.GetTimeString(59), "59s"},
        {texts.GetTimeString(60), "1m 0s"},
        {texts.GetTimeString(3600), "1h 0m 0s"},
        {texts.GetTimeString2(3599), "59 : 59"},
        {texts.GetTimeString2(3600), "01 : 00 : 00"},
        {texts.GetTimeString2(360000), "100 : 00 : 00"},
        {texts.GetTimeString4(3600), "01 : 00"},
        {texts.GetTimeString5(59), "00 : 00 : 59"},
        {texts.GetTimeString5(-5), "00 : 00 : -05"},
        {texts.GetTimeStringMinute(59), "59m"},
        {texts.GetTimeStringMinute(61), "1h 1m"},
        {texts.GetTimeStringMinute2(1440), "1d 0h"},
        {texts.GetTimeStringMinute2(60), "1h 0m"},
        {texts.GetTimeStringMinute2(1500), "1d 1h"},
        {texts.GetTimeString3(86399), "23h"},
        {texts.GetTimeString3(86400), "1d"},
        {texts.GetTimeStringMinute3(7200), "0m"},
        {texts.GetTimeStringHour(7300), "2h"},
        {texts.GetTimeStringBefore(UnbiasedTime::Instance().Now() - TimeSpan::FromHours(50)), "2 days ago"},
        {texts.GetTimeStringBefore(UnbiasedTime::Instance().Now() - TimeSpan::FromHours(3)), "3 hours ago"},
        {texts.GetTimeStringBefore(UnbiasedTime::Instance().Now()), "just now"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_EQ(Faults::Count(), 0u);
}
