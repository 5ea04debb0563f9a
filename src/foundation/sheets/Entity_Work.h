/*
 * Describes a work place through its sheet columns and thin readers over them. The readers turn
 * numbers into flags and kinds on each call and store nothing, so a changed column shows at once.
 * The skin columns stay plain int lists and get their own kinds when asked for.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/WorkKinds.h"

#include <string>
#include <vector>

namespace mb {

// The work places the player builds: kitchens, counters, rest places, event and paid works.
struct Entity_Work {
    struct Param {
        int index = 0;
        std::string name;
        int completeTime = 0;
        int needUnit = 0;
        int type = 0;
        int maxValue = 0;
        float cost = 0;
        int costDigit = 0;
        std::string workAnim;
        std::string reloadAnim;
        int riding = 0;
        int dailyCount = 0;
        int baseTile = 0;
        int eventType = 0;
        int needWork = 0;
        int haveSound = 0;
        int haveLamp = 0;
        // An empty list means that no skin of that sort is listed for the work; the Exist methods
        // then return an empty list too.
        std::vector<int> existWorkSkins;
        std::vector<int> existSignSkins;
        std::vector<int> existTimerSkins;
        int hidebutterfly = 0;

        WorkKind K_index() const { return WorkKind(index); }
        void K_index(WorkKind value) { index = int(value); }
        // A count read as a flag: 1 and 3 both mean yes, zero or less means no.
        bool is_needUnit() const { return needUnit > 0; }
        // Stores just 1 or 0, so a needUnit of 3 becomes 1 after is_needUnit(true).
        void is_needUnit(bool value) { needUnit = value ? 1 : 0; }
        // Unlike needUnit, this column must be exactly 1 to mean yes.
        bool HaveSound() const { return haveSound == 1; }
        bool HaveLamp() const { return haveLamp == 1; }
        // The column says hide and the method says show, so the default 0 shows the butterfly and
        // another number hides it.
        bool ShowButterfly() const { return hidebutterfly == 0; }
        // The skins that exist for this work, as a new list on every call.
        std::vector<WorkSkinKind> ExistWorkSkins() const { return AsKinds<WorkSkinKind>(existWorkSkins); }
        // The list is returned by value; keep it in a variable when taking iterators, as two calls
        // give two separate lists.
        std::vector<SignSkinKind> ExistSignSkins() const { return AsKinds<SignSkinKind>(existSignSkins); }
        std::vector<TimerSkinKind> ExistTimerSkins() const { return AsKinds<TimerSkinKind>(existTimerSkins); }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(completeTime), MB_FIELD(needUnit),
                  MB_FIELD(type), MB_FIELD(maxValue), MB_FIELD(cost), MB_FIELD(costDigit), MB_FIELD(workAnim),
                  MB_FIELD(reloadAnim), MB_FIELD(riding), MB_FIELD(dailyCount), MB_FIELD(baseTile),
                  MB_FIELD(eventType), MB_FIELD(needWork), MB_FIELD(haveSound), MB_FIELD(haveLamp),
                  MB_FIELD(existWorkSkins), MB_FIELD(existSignSkins), MB_FIELD(existTimerSkins),
                  MB_FIELD(hidebutterfly))
    };

    SheetList<Param> list{"Work"};
};

} // namespace mb
