/*
 * Keeps a clock that subtracts a server-derived offset from the device's UTC time. SessionStart
 * requests the server's time, SetServerTime turns the reply into the offset, and Now applies it on
 * each call. Until a reply comes, Now uses the offset already stored.
 */
#include "foundation/UnbiasedTime.h"

#include "engine/core/Clock.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "foundation/GameClockPort.h"
#include "foundation/SheetCalendar.h"

namespace mb {
namespace {

const RegisterComponent<UnbiasedTime> registration("UnbiasedTime");
constexpr const char* ObjectName = "UnbiasedTimeSingleton";
Ref<UnbiasedTime> instance;

} // namespace

const DateTime UnbiasedTime::BeginTime = DateTime::FromParts(2020, 1, 1);

UnbiasedTime& UnbiasedTime::Instance() {
    if (UnbiasedTime* clock = instance.TryGet()) return *clock;
    GameObject* holder = GameObject::Create(ObjectName);
    GameObject::DontDestroyOnLoad(holder);
    UnbiasedTime* clock = holder->AddComponent<UnbiasedTime>();
    // Awake also stores the instance, which covers a clock that was not created through this
    // method.
    instance = clock;
    return *clock;
}

void UnbiasedTime::Awake() {
    instance = this;
    SessionStart();
}

void UnbiasedTime::SessionStart() {
    // Cleared before the request, so a reply delivered during the call is not overwritten
    // afterwards.
    thisIsServerTime = false;
    GameClockPort::Current().GetServerTime();
}

DateTime UnbiasedTime::Now() const {
    DateTime now = Clock::Current().UtcNow() - TimeSpan{timeOffset * TimeSpan::TicksPerSecond};
    // A new day re-dates the yearless windows of the sheets before anyone checks an event.
    SheetCalendar::Follow(now);
    return now;
}

void UnbiasedTime::SetServerTime(DateTime serverTime) {
    DateTime device = Clock::Current().UtcNow();
    // Dropping the device's fraction keeps the offset in whole seconds: device 12:00:10.7 and
    // server 12:00:05 give 5, and Now then returns 12:00:05.7.
    DateTime wholeSeconds{device.ticks - device.ticks % TimeSpan::TicksPerSecond};
    timeOffset = (wholeSeconds - serverTime).ticks / TimeSpan::TicksPerSecond;
    thisIsServerTime = true;
    GameClockPort::Current().ServerTimeOn(timeOffset);
}

} // namespace mb
