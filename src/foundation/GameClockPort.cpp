/*
 * Keeps one attached port and hands out a do-nothing object while there is none, so callers need
 * no null check.
 */
#include "foundation/GameClockPort.h"

namespace mb {
namespace {
GameClockPort nobody;
GameClockPort* attached = nullptr;
} // namespace

void GameClockPort::Attach(GameClockPort* port) {
    attached = port;
}
void GameClockPort::Detach(GameClockPort* port) {
    // Only the port still attached is cleared, so a late Detach from a replaced port leaves its
    // successor in place.
    if (attached == port) attached = nullptr;
}
GameClockPort& GameClockPort::Attached() {
    return attached ? *attached : nobody;
}

} // namespace mb
