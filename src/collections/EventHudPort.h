#pragma once
#include "engine/core/Port.h"

namespace mb {

// What the event rules tell the stage's HUD: the event crane's dot, the beginner ladder opening
// and its button, the monthly pass button and the instance event icon. The rules tell it only while
// the stage scene runs; with no HUD attached every notice goes nowhere.
class EventHudPort : public Port<EventHudPort> {
public:
    virtual void CheckEventCrane() {}
    virtual void UIOn_EventBeginner() {}
    virtual void CheckMainEvent() {}
    virtual void ShowMonthlyPassOn(bool on) {}
    virtual void SetInstanceEventIcon() {}
};

} // namespace mb
