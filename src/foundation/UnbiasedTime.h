#pragma once
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

#include <cstdint>

namespace mb {

// The game clock: the device's UTC time corrected by the offset that the game server's time
// gave, so that timers, offline progress, daily resets and event windows follow the server and
// not the device's setting. It also knows whether this session's offset came from the server.
class UnbiasedTime : public Component {
public:
    // Device time minus server time, in whole seconds, as measured at the last reply; 0 before.
    int64_t timeOffset = 0;
    // True once the server's time arrived in the current session.
    bool thisIsServerTime = false;

    static const DateTime BeginTime; // 2020-01-01 00:00 UTC

    // The clock, made on first use on an object that survives scene changes.
    static UnbiasedTime& Instance();

    // A new session: server time is not known until the server answers again; the offset stays.
    void SessionStart();
    DateTime Now() const;
    void SetServerTime(DateTime serverTime);
    bool IsServerTime() const { return thisIsServerTime; }
    bool EnableTime(DateTime target) const { return target > BeginTime; }

protected:
    void Awake() override;
};

} // namespace mb
