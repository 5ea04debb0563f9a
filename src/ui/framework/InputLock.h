#pragma once

namespace mb {

// The lock a reveal holds over every screen: while it is on no widget takes presses, though the
// polled input goes on, so the reveal can read touches itself. Whoever takes it releases it, also
// when its screen is closed in the middle.
class InputLock {
public:
    static void DisableInput(bool on);
    static bool IsDisabled();
};

} // namespace mb
