#pragma once

namespace mb {

// A phone's buzz: a game controller's rumble when one is plugged in, otherwise nothing.
class Vibration {
public:
    static constexpr int DefaultMilliseconds = 300;
    static void Vibrate(int milliseconds = DefaultMilliseconds);
};

} // namespace mb
