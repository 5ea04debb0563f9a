#pragma once
#include "engine/core/MethodGroup.h"
#include "state/records/CatalogData.h"

#include <memory>
#include <vector>

namespace mb {

// The furniture store's two ways of selling: three pieces drawn each day, of which a sold slot
// holds the negated index, and catalog orders that arrive by mail with the next day.
class FurnitureStock : public MethodGroup<FurnitureStock> {
public:
    void RefreshDailyFurniture();
    bool BuyDailyFurniture(int slot);
    void AddCatalogData(std::shared_ptr<CatalogData> order);
    std::vector<std::shared_ptr<CatalogData>>& GetCatalogData();
    void SendCatalogPurchase();
    void ResetCatalogPurchase();

private:
    static constexpr int StockSlots = 3;
};

} // namespace mb
