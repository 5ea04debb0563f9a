#pragma once
#include "engine/core/MethodGroup.h"
#include "state/records/EventData.h"

namespace mb {

// The beginner's ladder: daily steps, one more opening each day, each with a free and a pass
// reward. A ladder done (every step open, every free reward claimed) hands over to the next one,
// which waits for enough cats; ladders past the fifth never open.
class MainEvents : public MethodGroup<MainEvents> {
public:
    static constexpr int MainEventOpen = 5;

    EventData& GetMainEvent();
    // Whether the ladder can show; opens it the first time enough cats are there.
    bool IsEnableMainEvent();
    // The day's step.
    void CheckMainEventTime();
    // A new ladder of that number, not yet open, whose pass must be bought again.
    void ResetMainEvent(int eventIndex);
    bool GetMainEventReward_Normal(int index);
    bool GetMainEventReward_Pass(int index);
};

} // namespace mb
