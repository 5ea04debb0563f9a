#pragma once
#include "engine/core/DateTime.h"

#include <memory>

namespace mb {

// The device clock, injected so that a date and a script replay exactly. The game never reads the
// system time itself: the window uses the real clock, the play driver and tests a virtual one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    // Seconds since the process started, for real-time measures.
    virtual double RealtimeSeconds() const = 0;

    static Clock& Current();
    static void Install(std::unique_ptr<Clock> clock);
    // Back to the system clock.
    static void Reset();
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    double RealtimeSeconds() const override;
};

// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime start) : now_(start) {}
    DateTime UtcNow() const override { return now_; }
    double RealtimeSeconds() const override { return realtime_; }
    void Advance(TimeSpan span) {
        now_ = now_ + span;
        realtime_ += span.TotalSeconds();
    }
    void Set(DateTime now) { now_ = now; }

private:
    DateTime now_;
    double realtime_ = 0;
};

} // namespace mb
