/*
 * Passes each line to one replaceable sink while holding a lock that also covers the swap, so a
 * sink must not call back into Log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace mb {
namespace {

std::mutex logLock;

void ToStandardError(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

Log::Sink& Current() {
    static Log::Sink sink = ToStandardError;
    return sink;
}

} // namespace

void Log::Info(std::string_view line) {
    std::lock_guard lock(logLock);
    if (Current()) Current()(line);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(logLock);
    Sink previous = std::move(Current());
    // An empty sink puts standard error back.
    Current() = sink ? std::move(sink) : Sink(ToStandardError);
    return previous;
}

} // namespace mb
