#include "foundation/Process.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

#include <cmath>
#include <map>

namespace mb {
namespace {

constexpr float MillisecondsPerSecond = 1000.0f;
// A map's entries never move, so the waits handed out stay put.
std::map<int, mb::WaitSeconds> waits;

[[maybe_unused]] const bool resetHooked = [] {
    Engine::OnReset(Process::Reset);
    return true;
}();

} // namespace

const mb::WaitSeconds* Process::WaitSeconds(float seconds) {
    int key = math::ToInt(std::floor(seconds * MillisecondsPerSecond));
    return &waits.try_emplace(key, mb::WaitSeconds{seconds}).first->second;
}

size_t Process::Count() {
    return waits.size();
}

void Process::Reset() {
    waits.clear();
}

} // namespace mb
