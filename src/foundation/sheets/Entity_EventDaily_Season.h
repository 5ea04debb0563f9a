#pragma once
#include "foundation/SheetList.h"
#include "foundation/sheets/EventStepRow.h"

namespace mb {

// The daily track of a season: its steps and their free and paid rewards.
struct Entity_EventDaily_Season {
    using Param = EventStepRow;

    SheetList<Param> list{"EventDaily_Season"};
};

} // namespace mb
