/*
 * Holds notices in a queue behind one mutex, so that threads may post while the game takes them,
 * oldest first, and empties it when the engine resets.
 */
#include "engine/device/DeviceNotices.h"

#include "engine/core/Engine.h"

#include <deque>
#include <mutex>

namespace mb {
namespace {

struct State {
    std::mutex mutex;
    std::deque<DeviceNotices::Notice> untold;
};

State& S() {
    static State state;
    return state;
}

const bool registered = [] {
    Engine::OnReset([] {
        std::lock_guard lock(S().mutex);
        S().untold.clear();
    });
    return true;
}();

} // namespace

void DeviceNotices::Post(Notice notice) {
    (void)registered;
    std::lock_guard lock(S().mutex);
    S().untold.push_back(std::move(notice));
}

std::optional<DeviceNotices::Notice> DeviceNotices::Take() {
    std::lock_guard lock(S().mutex);
    if (S().untold.empty()) return std::nullopt;
    // Moved out before the pop, which destroys the element at the front.
    Notice notice = std::move(S().untold.front());
    S().untold.pop_front();
    return notice;
}

} // namespace mb
