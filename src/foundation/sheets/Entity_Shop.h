#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetDate.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/ShopKinds.h"

#include <string>

namespace mb {

// Every article of every shop.
struct Entity_Shop {
    struct Param {
        int index = 0;
        std::string name;
        std::string resName;
        int cost = 0;
        int slotIndex = 0;
        int costType = 0;
        int shopType = 0;
        int rewardType = 0;
        int rewardIndex = 0;
        std::string productID;
        int duration = 0;
        int bonus = 0;
        std::string subIndex;
        SheetDate startDay;
        SheetDate endDay;
        int needWork = 0;
        int eventType = 0;
        int vipPoint = 0;
        int specialEffect = 0;
        int withdrawal = 0;
        int limitCount = 0;
        int bannerIndex = 0;

        ShopKind K_index() const { return ShopKind(index); }
        void K_index(ShopKind value) { index = int(value); }
        ShopTypeKind K_shopType() const { return ShopTypeKind(shopType); }
        void K_shopType(ShopTypeKind value) { shopType = int(value); }
        SeasonEventKind K_eventType() const { return SeasonEventKind(eventType); }
        void K_eventType(SeasonEventKind value) { eventType = int(value); }
        // Dates of the window; a negative column is no date (the minimum date).
        DateTime StartDay() const { return startDay.ToDateTime(true); }
        DateTime EndDay() const { return endDay.ToDateTime(true); }
        int BannerIndex() const { return bannerIndex >= 1 ? bannerIndex : index; }
        // The two daily mission passes come first in lists, then the event pass.
        int Priority() const;
        // A limited-time package: a negative tab, a season, and no dates.
        bool IsLTVItem() const {
            return shopType < 0 && eventType > 0 && StartDay() == DateTime() && EndDay() == DateTime();
        }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(resName), MB_FIELD(cost),
                  MB_FIELD(slotIndex), MB_FIELD(costType), MB_FIELD(shopType), MB_FIELD(rewardType),
                  MB_FIELD(rewardIndex), MB_FIELD(productID), MB_FIELD(duration), MB_FIELD(bonus),
                  MB_FIELD(subIndex), MB_FIELD(startDay), MB_FIELD(endDay), MB_FIELD(needWork),
                  MB_FIELD(eventType), MB_FIELD(vipPoint), MB_FIELD(specialEffect), MB_FIELD(withdrawal),
                  MB_FIELD(limitCount), MB_FIELD(bannerIndex))

    private:
        mutable int _priority = -1;
    };

    SheetList<Param> list{"Shop"};

    // Whether a time capsule is on sale today; found once, until the daily reset asks again.
    bool HaveTimeCapsule();
    void ResetHaveTimeCapsule() { _haveTimeCapsule = -1; }

private:
    int _haveTimeCapsule = -1;
};

} // namespace mb
