/*
 * Keeps the daily shelf and the catalog orders inside the shared game data and saves after each
 * change, so it holds no state of its own. A refresh replaces the whole shelf, and buying flips
 * the sign of one slot. Sending orders leaves them in the list, so the reset must follow or the
 * next send mails them again.
 */
#include "economy/FurnitureStock.h"

#include "foundation/AssetManager.h"
#include "foundation/RandomHelpers.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

namespace mb {
namespace {

constexpr int FurnitureShopMail = 7;

GameData& Game() {
    return DataManager::Instance().mGameData;
}

} // namespace

void FurnitureStock::RefreshDailyFurniture() {
    std::vector<int>& stock = Game().ltGoodsFurniture;
    stock.clear();
    std::vector<int> candidates;
    for (const Entity_Furniture::Param* row : AssetManager::Instance().asset_furniture.list)
        if (row->eventType == 0) candidates.push_back(row->index);
    // Picked rows leave the candidates, so no row is drawn twice; with two candidates the shelf
    // gets two slots.
    for (int i = 0; i < StockSlots && !candidates.empty(); ++i) {
        size_t pick = size_t(RandomHelpers::GetRandom(int(candidates.size())));
        stock.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + std::ptrdiff_t(pick));
    }
    DataManager::Instance().SaveGoodsFurnuture();
}

bool FurnitureStock::BuyDailyFurniture(int slot) {
    std::vector<int>& stock = Game().ltGoodsFurniture;
    if (slot < 0 || size_t(slot) >= stock.size() || stock[size_t(slot)] < 0) return false;
    // A sold 12 becomes -12, which the check above refuses on a second try.
    stock[size_t(slot)] = -stock[size_t(slot)];
    DataManager::Instance().SaveGoodsFurnuture();
    return true;
}

void FurnitureStock::AddCatalogData(std::shared_ptr<CatalogData> order) {
    Game().ItCatalog.push_back(std::move(order));
    DataManager::Instance().SaveCatalogData();
}

std::vector<std::shared_ptr<CatalogData>>& FurnitureStock::GetCatalogData() {
    return Game().ItCatalog;
}

void FurnitureStock::SendCatalogPurchase() {
    DataManager& dm = DataManager::Instance();
    const auto& orders = Game().ItCatalog;
    for (const auto& order : orders)
        dm.AddMail(FurnitureShopMail, defRewardType::FURNITURE, order->_assetIndex,
                   "furnitureType" + std::to_string(order->_subType), false);
    if (!orders.empty()) dm.SaveMailData();
}

void FurnitureStock::ResetCatalogPurchase() {
    Game().ItCatalog.clear();
    DataManager::Instance().SaveCatalogData();
}

} // namespace mb
