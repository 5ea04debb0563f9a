#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/CatKinds.h"
#include "foundation/sheets/WorkKinds.h"

#include <optional>
#include <string>
#include <string_view>

namespace mb {

// Special guests that visit the forest; collectValue lists the items they need.
struct Entity_Guest {
    struct Param {
        int index = 0;
        std::string resName;
        int targetLevel = 0;
        int eventType = 0;
        int collectType = 0;
        std::string collectValue;

        GuestKind K_index() const { return GuestKind(index); }
        void K_index(GuestKind value) { index = int(value); }
        SeasonEventTimeKind K_eventType() const { return SeasonEventTimeKind(eventType); }
        void K_eventType(SeasonEventTimeKind value) { eventType = int(value); }
        std::optional<std::vector<EquipKind>> K_collectValue() const {
            return CollectValueToKinds(collectValue);
        }
        // The pieces of a comma list as equipment; none when a piece is not a number.
        static std::optional<std::vector<EquipKind>> CollectValueToKinds(std::string_view text);

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(resName), MB_FIELD(targetLevel), MB_FIELD(eventType),
                  MB_FIELD(collectType), MB_FIELD(collectValue))
    };

    SheetList<Param> list{"Guest"};
};

} // namespace mb
