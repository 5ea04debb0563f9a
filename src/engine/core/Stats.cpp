/*
 * Stores the last draw counts and a table of named callbacks that are run when a counter is read.
 */
#include "engine/core/Stats.h"

#include <map>

namespace mb {
namespace {
Stats::Draw lastDraw;
// Built on first use, so counters can be set even during static initialization.
std::map<std::string, std::function<long()>>& Counters() {
    static std::map<std::string, std::function<long()>> counters;
    return counters;
}
} // namespace

Stats::Draw& Stats::LastDraw() {
    return lastDraw;
}
void Stats::SetCounter(std::string name, std::function<long()> read) {
    Counters()[std::move(name)] = std::move(read);
}
long Stats::Counter(const std::string& name) {
    auto it = Counters().find(name);
    return it == Counters().end() || !it->second ? 0 : it->second();
}
void Stats::Reset() {
    // Registered counters stay.
    lastDraw = {};
}

} // namespace mb
