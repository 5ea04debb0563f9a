#pragma once
#include "engine/core/Port.h"

#include <cstdint>

namespace mb {

// What the game clock asks of the game: the server's time, and telling the game manager the
// offset once the server answered. The server client and the game manager attach themselves
// while they live; with none attached, nothing is asked and nobody is told.
class GameClockPort : public Port<GameClockPort> {
public:
    // Asks the game server for its time; the reply comes back through UnbiasedTime::SetServerTime.
    virtual void GetServerTime() {}
    virtual void ServerTimeOn(int64_t timeOffset) {}
};

} // namespace mb
