/*
 * Keeps reported faults in arrival order in one list behind a mutex; what is read from it stays
 * until it is cleared.
 */
#include "engine/core/Faults.h"

#include <cstdio>
#include <mutex>

namespace mb {
namespace {
std::mutex faultLock;
std::vector<Faults::Entry> entries;
bool echo = true;
} // namespace

// The views are copied into the entry, so callers may pass temporaries. Echoing under the lock
// keeps the printed lines in list order.
void Faults::Report(std::string_view kind, std::string_view path, std::string_view message) {
    std::lock_guard lock(faultLock);
    entries.push_back({std::string(kind), std::string(path), std::string(message)});
    if (echo) std::fprintf(stderr, "fault: %s\n", Describe(entries.back()).c_str());
}

const std::vector<Faults::Entry>& Faults::Entries() {
    return entries;
}

size_t Faults::Count() {
    std::lock_guard lock(faultLock);
    return entries.size();
}

void Faults::Clear() {
    std::lock_guard lock(faultLock);
    entries.clear();
}

void Faults::SetEcho(bool on) {
    echo = on;
}

std::string Faults::Describe(const Entry& entry) {
    return entry.kind + " " + entry.path + (entry.message.empty() ? "" : ": " + entry.message);
}

} // namespace mb
