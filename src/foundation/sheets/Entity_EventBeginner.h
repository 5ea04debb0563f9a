#pragma once
#include "foundation/SheetList.h"
#include "foundation/sheets/EventStepRow.h"

namespace mb {

// The beginner event: its steps and their free and paid rewards.
struct Entity_EventBeginner {
    using Param = EventStepRow;

    SheetList<Param> list{"EventBeginner"};
};

} // namespace mb
