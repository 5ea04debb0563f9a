/*
 * Describes the missions of a chapter, one per row, tied to it by the same season and chapter
 * numbers that Entity_ChapterInfo carries. The mission type is stored as an integer and viewed as
 * an enum.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/ShopKinds.h"

#include <string>

namespace mb {

// Missions of a chapter.
struct Entity_ChapterMission {
    struct Param {
        int index = 0;
        std::string name;
        int season = 0;
        int chapter = 0;
        int missiontype = 0;
        int langtype = 0;
        int rewardType = 0;
        int rewardValue = 0;
        int maxValue = 0;

        // Only missiontype has a typed view; langtype is a separate column and does not change
        // with it.
        ChapterMissionType K_missiontype() const { return ChapterMissionType(missiontype); }
        void K_missiontype(ChapterMissionType value) { missiontype = int(value); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(season), MB_FIELD(chapter),
                  MB_FIELD(missiontype), MB_FIELD(langtype), MB_FIELD(rewardType), MB_FIELD(rewardValue),
                  MB_FIELD(maxValue))
    };

    SheetList<Param> list{"ChapterMission"};
};

} // namespace mb
