#pragma once
#include <string_view>

namespace mb {

// The game's own log, which the shipped game keeps silent: messages, formats and arguments are
// dropped. Failures never come here; they go to the fault log.
class Debug {
public:
    template <class... Args>
    static void Log(Args&&...) {}
    template <class... Args>
    static void LogWarning(Args&&...) {}
    template <class... Args>
    static void LogError(Args&&...) {}
    template <class... Args>
    static void LogFormat(Args&&...) {}
    template <class... Args>
    static void LogErrorFormat(Args&&...) {}
    template <class... Args>
    static void LogException(Args&&...) {}
    static void Assert(bool) {}
};

} // namespace mb
