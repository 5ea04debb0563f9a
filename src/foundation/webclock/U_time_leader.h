#pragma once
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace mb {

class UTime;

// Keeps the web clock's time for the whole run: one instance (a second one removes its own
// object), which renews the time every five seconds and holds it as the device's local time. No
// scene of the game places it.
class U_time_leader : public Component {
public:
    static constexpr float RenewSeconds = 5, FirstConnectStep = 0.5f;
    // A request that has not answered is asked again after a second, and again half a second later.
    static constexpr float RetryFirst = 1, RetrySecond = 0.5f;

    static inline Ref<U_time_leader> me;

    DateTime world_date{};
    // When the clock was opened; nothing sets it.
    DateTime open_time{};
    Ref<UTime> utime;
    bool Time_reading = false;
    bool Chaat = false;
    bool time_Load_ING = false;
    MB_FIELDS(U_time_leader, MB_FIELD(utime))

    void OnTimeReceived(bool success, const std::string& error, DateTime time);
    // Asks for the time now, and again shortly while no answer has come.
    void Time_Load();
    // Logs the seconds from open_time to now on the device.
    void Get_Time() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The web clock asked: the one set, or the scene's.
    UTime* WebClock() const;
    void Request();
    static Routine Renew(Ref<U_time_leader> self);
    static Routine FirstConnect(Ref<U_time_leader> self);
    static Routine RetryLoad(Ref<U_time_leader> self);
    RoutineHandle retry;
};

} // namespace mb
