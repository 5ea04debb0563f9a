/*
 * Describes the chapters of mission seasons as plain rows, each placed by its season and chapter
 * numbers. It has no typed views, so catType is a raw integer, and the two key columns are kept as
 * text.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// Chapters of a chapter-mission season.
struct Entity_ChapterInfo {
    struct Param {
        int index = 0;
        std::string name;
        int season = 0;
        int chapter = 0;
        std::string resName;
        int catType = 0;
        std::string chapterNameKey;
        std::string chapterRewardKey;
        int unlockPrice = 0;

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(season), MB_FIELD(chapter),
                  MB_FIELD(resName), MB_FIELD(catType), MB_FIELD(chapterNameKey), MB_FIELD(chapterRewardKey),
                  MB_FIELD(unlockPrice))
    };

    SheetList<Param> list{"ChapterInfo"};
};

} // namespace mb
