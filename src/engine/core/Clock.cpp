/*
 * Holds the one installed clock and falls back to a SystemClock, made on first use, whenever none
 * is installed.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace mb {
namespace {
std::unique_ptr<Clock> installed;
const auto processStart = std::chrono::steady_clock::now();
} // namespace

Clock& Clock::Current() {
    if (!installed) installed = std::make_unique<SystemClock>();
    return *installed;
}

// Destroys the previous clock, so references from Current() must not be kept across this call.
// Installing null acts like Reset.
void Clock::Install(std::unique_ptr<Clock> clock) {
    installed = std::move(clock);
}
void Clock::Reset() {
    installed.reset();
}

DateTime SystemClock::UtcNow() const {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // Ticks are 100 nanoseconds, so one second is 10,000,000 of them.
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime::FromUnixSeconds(0) + TimeSpan{ticks};
}

double SystemClock::RealtimeSeconds() const {
    // The steady clock does not jump when the system time is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

} // namespace mb
