#pragma once
#include <functional>
#include <string_view>

namespace mb {

// The engine's information log: lines for whoever is looking into a run, never shown to the player.
// Failures do not belong here; they go to the fault log. Any thread may write a line.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void Info(std::string_view line);
    // Where lines go (standard error at first); answers the sink it replaces so a test can restore it.
    static Sink SetSink(Sink sink);
};

} // namespace mb
