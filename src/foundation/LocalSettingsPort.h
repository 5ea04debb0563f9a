#pragma once
#include "engine/core/Port.h"

#include <string_view>

namespace mb {

// The settings flags the ground asks of the player's state (the guides already seen and the like),
// read and written by key. The data manager attaches itself while it lives; with none attached a
// flag reads as its fallback and writes go nowhere.
class LocalSettingsPort : public Port<LocalSettingsPort> {
public:
    virtual bool GetBool(std::string_view key, bool fallback) const { return fallback; }
    virtual void SetBool(std::string_view key, bool value) {}
};

} // namespace mb
