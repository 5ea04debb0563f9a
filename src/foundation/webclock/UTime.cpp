/*
 * Asks a web address for the time and turns the text of the answer into UTC. Both questions read
 * the address from the settings at each call, then report through a callback, which runs before
 * the call returns when there is no address. ParseTime() does the reading and ToLocal() the step
 * to device time, both without an instance.
 */
#include "foundation/webclock/UTime.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/device/Http.h"
#include "engine/device/Settings.h"
#include "engine/device/SystemInfo.h"

#include <cctype>

namespace mb {
namespace {

const RegisterComponent<UTime> registration("UTime");

constexpr const char* NoAddress = "no time service address";
// An offset written after the seconds: a sign, two digits of hours, a colon, two of minutes.
constexpr size_t OffsetLength = 6;
constexpr int MinutesPerHour = 60;

std::string_view Trimmed(std::string_view text) {
    // The cast matters: std::isspace is undefined for a negative char, which a byte above 127 can
    // be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Leaves value untouched unless both characters are digits; "09" gives 0 * 10 + 9 = 9.
bool TwoDigits(std::string_view text, int& value) {
    if (text.size() != 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
        !std::isdigit(static_cast<unsigned char>(text[1])))
        return false;
    value = (text[0] - '0') * 10 + (text[1] - '0');
    return true;
}

} // namespace

void UTime::Awake() {
    // The clock that woke last is the shared one.
    _instance = this;
}

void UTime::OnDestroy() {
    // An older clock being destroyed must not clear the reference to a newer one.
    if (_instance.TryGet() == this) _instance.Reset();
}

std::string UTime::Address() {
    return Settings::Text(TimeServer);
}

std::optional<DateTime> UTime::ParseTime(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.back() == 'Z') return DateTime::ParseIso(text);
    // Text no longer than the offset has no date in front of it, and a shorter one would make the
    // subtraction below wrap around.
    if (text.size() <= OffsetLength) return std::nullopt;
    const std::string_view offset = text.substr(text.size() - OffsetLength);
    int hours = 0, minutes = 0;
    if ((offset[0] != '+' && offset[0] != '-') || offset[3] != ':' ||
        !TwoDigits(offset.substr(1, 2), hours) || !TwoDigits(offset.substr(4, 2), minutes))
        return std::nullopt;
    // The part before the offset is read as if it were UTC, which keeps its digits as written; the
    // offset is taken off afterwards.
    std::optional<DateTime> local =
        DateTime::ParseIso(std::string(text.substr(0, text.size() - OffsetLength)) + "Z");
    if (!local) return std::nullopt;
    const int sign = offset[0] == '+' ? 1 : -1;
    // For "2027-01-31T12:00:00+09:00" this subtracts 9 * 60 + 0 = 540 minutes and gives 03:00 UTC;
    // a minus sign makes the subtraction add.
    return *local - TimeSpan::FromMinutes(double(sign * (hours * MinutesPerHour + minutes)));
}

DateTime UTime::ToLocal(DateTime utc) {
    return utc + TimeSpan::FromMinutes(double(SystemInfo::UtcOffsetMinutes()));
}

void UTime::GetUtcTimeAsync(TimeCallback callback) {
    const std::string address = Address();
    if (address.empty()) {
        if (callback) callback(false, NoAddress, DateTime{});
        return;
    }
    // The handler holds the callback but not this component, so the clock may be destroyed before
    // the answer comes.
    Http::Get(address, [callback](const HttpResponse& response) {
        if (!callback) return;
        if (!response.Succeeded()) {
            callback(false,
                     response.error.empty() ? "status " + std::to_string(response.status) : response.error,
                     DateTime{});
            return;
        }
        if (std::optional<DateTime> time = ParseTime(response.body))
            callback(true, "", *time);
        else
            callback(false, "the answer is no time", DateTime{});
    });
}

void UTime::HasConnection(std::function<void(bool)> callback) {
    const std::string address = Address();
    if (address.empty()) {
        if (callback) callback(false);
        return;
    }
    Http::Get(address, [callback](const HttpResponse& response) {
        // The body is not read here: an answer that is no time still counts as a connection.
        if (callback) callback(response.Succeeded());
    });
}

} // namespace mb
