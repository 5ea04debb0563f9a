/*
 * Answers whether a season has a row with the action type catGift by scanning the list and
 * remembering the answer.
 */
#include "foundation/sheets/Entity_SeasonEvent.h"

namespace mb {

bool Entity_SeasonEvent::IsCatGiftEvent(int season) {
    auto cached = _dicIsCatGiftEvents.find(season);
    if (cached != _dicIsCatGiftEvents.end()) return cached->second;
    bool found = false;
    for (const Param* row : list)
        found = found || (row->season == season && row->actionType == "catGift");
    // A no is stored as well, so rows added after the first question for a season do not change
    // its answer.
    return _dicIsCatGiftEvents[season] = found;
}

} // namespace mb
