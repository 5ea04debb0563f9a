#pragma once
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mb {

// A clock read from a time service on the web, kept beside the game's own clock for a scene that
// wants one: no scene of the game places it. The service's address is the setting `timeServiceUrl`;
// without one nothing is sent and every question is answered at once as failed.
class UTime : public Component {
public:
    // The setting that holds the time service's address.
    static constexpr const char* TimeServer = "timeServiceUrl";
    static inline Ref<UTime> _instance;

    // Called with (success, error, time): the service's time in UTC, or why there is none (and the
    // earliest time).
    using TimeCallback = std::function<void(bool, const std::string&, DateTime)>;

    // Asks the service for the time; the answer comes in a later frame.
    void GetUtcTimeAsync(TimeCallback callback);
    // Whether the service answers at all.
    void HasConnection(std::function<void(bool)> callback);
    // The service's answer as a time in UTC: "2027-01-31T12:00:00Z", or with an offset such as
    // "+09:00" in place of the Z; none when it is no time.
    static std::optional<DateTime> ParseTime(std::string_view text);
    // A time in UTC as the device's wall clock reads it.
    static DateTime ToLocal(DateTime utc);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::string Address();
};

} // namespace mb
