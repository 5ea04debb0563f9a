#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_SeasonTime.h"

#include <string>

namespace mb {

class Label;

// The clock every season screen shows: the time left until the midnight after the season's last
// day, or until tonight's midnight. The target is fixed when a countdown starts; each second the
// label shows the whole minutes left ("2 days 3 hours", "5 hours 10 minutes", "12 minutes").
namespace SeasonCountdown {

// The midnight after the row's last day on the game clock; tonight's midnight when that day is
// today or already gone.
DateTime SeasonEnd(const Entity_SeasonTime::Param& row);
// The whole minutes left until target, in words; negative once it has passed.
std::string MinutesLeft(DateTime target);

// Runs until stopped, or until the label is gone. Without a schedule row it ends at once and leaves
// the label as it is. The label is shown as the countdown starts.
Routine ToSeasonEnd(Ref<Label> label, const Entity_SeasonTime::Param* row);
Routine ToMidnight(Ref<Label> label);

} // namespace SeasonCountdown
} // namespace mb
