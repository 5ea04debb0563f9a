#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetDate.h"
#include "foundation/SheetList.h"

#include <string>

namespace mb {

// The calendar of season events.
struct Entity_SeasonTime {
    struct Param {
        int index = 0;
        std::string resName;
        int type = 0;
        SheetDate startDay;
        SheetDate endDay;
        int isActive = 0;
        int eventPush = 0;
        int eventAdsCount = 0;
        int maxCurrency = 0;

        // Dates of the window; a negative column is no date (the minimum date).
        DateTime StartDay() const { return startDay.ToDateTime(true); }
        DateTime EndDay() const { return endDay.ToDateTime(true); }
        const std::string& ConvertResName() const { return GetConvertResName(false); }
        const std::string& ConvertResName_Forced() const { return GetConvertResName(true); }
        bool UseConvertName() const { return false; }
        // The forced name is the first one copied, kept for the run.
        const std::string& GetConvertResName(bool forced) const {
            if (!forced) return resName;
            if (_resName.empty()) _resName = resName;
            return _resName;
        }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(resName), MB_FIELD(type), MB_FIELD(startDay),
                  MB_FIELD(endDay), MB_FIELD(isActive), MB_FIELD(eventPush), MB_FIELD(eventAdsCount),
                  MB_FIELD(maxCurrency))

    private:
        mutable std::string _resName;
    };

    SheetList<Param> list{"SeasonTime"};
};

} // namespace mb
