/*
 * Builds one month's reward list by laying that month's rows over the rows of month 0, matched by
 * index.
 */
#include "foundation/sheets/Entity_Montly28Rewards.h"

#include <algorithm>

namespace mb {

std::vector<const Entity_Montly28Rewards::Param*> Entity_Montly28Rewards::GetMonthList(int month) const {
    constexpr int DefaultMonth = 0;
    std::vector<const Param*> result = list.Where([](const Param& row) { return row.month == DefaultMonth; });
    // For month 0 each row takes its own place again; where an index occurs twice, the row handled
    // last stays.
    for (const Param* own : list.Where([month](const Param& row) { return row.month == month; })) {
        std::erase_if(result, [own](const Param* row) { return row->index == own->index; });
        result.push_back(own);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const Param* a, const Param* b) { return a->index < b->index; });
    return result;
}

} // namespace mb
