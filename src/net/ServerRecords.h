#pragma once
#include "engine/core/DateTime.h"

#include <cstdint>
#include <string>

namespace mb {

// The result code of a reply: 0 success, 1 error. The server may send other codes; they travel as
// they came and count as failures.
enum class EJsonResult : int { Success = 0, Error = 1 };

// A notice of the request-info reply: shown as sent, not filtered by language or dates.
struct NoticeInfo {
    std::string msg;
    int lang_index = 0;
    DateTime begin;
    DateTime end;
};

// A server event: instance events (500), purchase checks (999) and link events by number.
struct EventInfo {
    int event_index = 0;
    int event_value = 0;
    std::string name;
};

// A reward the server grants to every player who logs in while it runs.
struct AccessReward {
    int id = 0;
    int type = 0;
    int index = 0;
    int count = 0;
};

// An order addressed to this one player: a support code with its amount.
struct PrivateReward {
    int type = 0;
    int index = 0;
    int count = 0;
};

// An answer to a message in a bottle.
struct BottleArriveInfo {
    std::string msg;
    std::string answer;
    uint8_t star = 0;
};

} // namespace mb
