#pragma once
#include "engine/core/Port.h"

#include <string>

namespace mb {

// What the season rules tell the stage's HUD: the season button shown or hidden, the recommended
// event looked at again, the season and event-pass marks, and the pass and daily-track buttons. The rules ask
// only while the stage scene runs; with no HUD attached every notice goes nowhere.
class SeasonHudPort : public Port<SeasonHudPort> {
public:
    virtual void ShowSeasonEventOn(bool newEvent, const std::string& eventName) {}
    virtual void ShowSeasonEventOff() {}
    virtual void CheckRecommendEvent() {}
    virtual void SetSeasonEventDot(bool on) {}
    virtual void CheckEventPassDotMark() {}
    virtual void ShowEventPassOn(bool on) {}
    virtual void CheckEventDaily_Season() {}
};

} // namespace mb
