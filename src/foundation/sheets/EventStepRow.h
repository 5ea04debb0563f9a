#pragma once
#include "engine/core/Fields.h"
#include "foundation/sheets/ShopKinds.h"

namespace mb {

// A step of an event's track, as the beginner event and a season's daily track both list them: what
// it asks (cats gathered, a value reached) and its free reward and two paid ones.
struct EventStepRow {
    int index = 0;
    int season = 0;
    int needUnitCount = 0;
    int requireValue = 0;
    int rewardType = 0;
    int rewardValue = 0;
    int rewardTypeP1 = 0;
    int rewardValueP1 = 0;
    int rewardTypeP2 = 0;
    int rewardValueP2 = 0;

    SeasonEventKind K_season() const { return SeasonEventKind(season); }
    void K_season(SeasonEventKind value) { season = int(value); }

    MB_FIELDS(EventStepRow, MB_FIELD(index), MB_FIELD(season), MB_FIELD(needUnitCount),
              MB_FIELD(requireValue), MB_FIELD(rewardType), MB_FIELD(rewardValue), MB_FIELD(rewardTypeP1),
              MB_FIELD(rewardValueP1), MB_FIELD(rewardTypeP2), MB_FIELD(rewardValueP2))
};

} // namespace mb
