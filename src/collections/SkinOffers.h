#pragma once
#include "collections/SeasonEvents.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/sheets/WorkKinds.h"

#include <algorithm>
#include <vector>

namespace mb {

// Whether a look (a work, sign, timer or balloon skin) is offered today: always, never, or while
// owned, its season runs, its package is on sale or its window is open.
template <class SkinRow>
bool IsSkinOffered(const SkinRow& row, bool owned) {
    const ExposePeriodKind kind = ExposePeriodKind(row.exposePeriod);
    if (kind == ExposePeriodKind::Always) return true;
    if (kind == ExposePeriodKind::Never) return false;
    if (owned) return true;
    const DateTime today = UnbiasedTime::Instance().Now().Date();
    switch (kind) {
    case ExposePeriodKind::Event:
        return row.exposePeriod_Season == SeasonEvents::Instance().ActiveEventSeason();
    case ExposePeriodKind::Shop_Package: {
        const Entity_Shop::Param* shop = AssetManager::Instance().asset_shop.list.Find(row.exposePeriod_Shop);
        return shop && GameExtensions::IsActiveDate(*shop, today);
    }
    case ExposePeriodKind::Period:
        return GameExtensions::IsActiveDate(row, today);
    default:
        return false;
    }
}

// Offered looks come first by their display priority, then by kind.
template <class SkinRow>
void SortSkinOffers(std::vector<const SkinRow*>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const SkinRow* a, const SkinRow* b) {
        if (a->DisplayPriority != b->DisplayPriority) return a->DisplayPriority > b->DisplayPriority;
        return a->index < b->index;
    });
}

} // namespace mb
