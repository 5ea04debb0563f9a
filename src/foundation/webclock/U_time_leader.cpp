/*
 * Keeps one leader alive across scenes and has it ask the web clock for the time again and again.
 * Answers come back through Request() to OnTimeReceived(), which stores a good one as local time.
 * Time_Load() asks out of turn and uses time_Load_ING to tell its retries whether an answer has
 * come. The routines hold a Ref to the leader and test it after each pause, since it may be gone
 * by then.
 */
#include "foundation/webclock/U_time_leader.h"

#include "engine/core/Clock.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "foundation/Debug.h"
#include "foundation/webclock/UTime.h"

namespace mb {
namespace {

const RegisterComponent<U_time_leader> registration("U_time_leader");

} // namespace

void U_time_leader::Awake() {
    if (me && me.TryGet() != this) {
        GameObject::Destroy(&gameObject());
        return;
    }
    me = this;
    GameObject::DontDestroyOnLoad(&gameObject());
    if (UTime* clock = WebClock())
        clock->HasConnection(
            [](bool connected) { Debug::Log("Connection: " + std::string(connected ? "True" : "False")); });
}

void U_time_leader::Start() {
    // A duplicate turned away in Awake must not start a second round of requests.
    if (me.TryGet() != this) return;
    StartCoroutine(Renew(Ref<U_time_leader>(this)), "U_time_leader.Renew");
    StartCoroutine(FirstConnect(Ref<U_time_leader>(this)), "U_time_leader.FirstConnect");
}

void U_time_leader::OnDestroy() {
    if (me.TryGet() == this) me.Reset();
}

UTime* U_time_leader::WebClock() const {
    // A clock set on this component takes precedence over the shared one.
    if (UTime* set = utime.TryGet()) return set;
    return UTime::_instance.TryGet();
}

void U_time_leader::Request() {
    UTime* clock = WebClock();
    if (!clock) return;
    Ref<U_time_leader> self(this);
    clock->GetUtcTimeAsync([self](bool success, const std::string& error, DateTime time) {
        if (U_time_leader* leader = self.TryGet()) leader->OnTimeReceived(success, error, time);
    });
}

void U_time_leader::OnTimeReceived(bool success, const std::string& error, DateTime time) {
    // Cleared on failure too, so any answer, good or bad, ends the retries. After a failure
    // world_date keeps its last good value and only Time_reading tells that it is stale.
    time_Load_ING = false;
    if (success) {
        world_date = UTime::ToLocal(time);
        Time_reading = true;
        return;
    }
    Debug::Log("시간 읽어오기 불가능.", error);
    Time_reading = false;
}

void U_time_leader::Time_Load() {
    Time_reading = false;
    // Must be set before Request(): without a service address the answer comes inside that call,
    // and setting the flag afterwards would undo its clearing.
    time_Load_ING = true;
    Request();
    // Ends the retries of an earlier call, so repeated calls restart the pauses instead of piling
    // up requests.
    StopCoroutine(retry);
    retry = StartCoroutine(RetryLoad(Ref<U_time_leader>(this)), "U_time_leader.RetryLoad");
}

void U_time_leader::Get_Time() const {
    const TimeSpan since = UTime::ToLocal(Clock::Current().UtcNow()) - open_time;
    Debug::Log(std::to_string(since.TotalSeconds()));
}

Routine U_time_leader::Renew(Ref<U_time_leader> self) {
    const WaitSeconds pause{RenewSeconds};
    while (self) {
        self->Request();
        co_await pause;
    }
}

Routine U_time_leader::FirstConnect(Ref<U_time_leader> self) {
    const WaitSeconds step{FirstConnectStep};
    while (self && !self->Time_reading)
        co_await step;
}

Routine U_time_leader::RetryLoad(Ref<U_time_leader> self) {
    // Counted from Time_Load(), the requests go out at 0, 1 and 1.5 seconds, stopping as soon as
    // one is answered.
    for (float pause : {RetryFirst, RetrySecond}) {
        co_await WaitSeconds{pause};
        if (!self || !self->time_Load_ING) co_return;
        self->Request();
    }
}

} // namespace mb
