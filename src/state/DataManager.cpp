#include "state/DataManager.h"

#include "engine/core/Faults.h"
#include "foundation/Singleton.h"

namespace mb {

DataManager::DataManager() = default;

DataManager& DataManager::Instance() {
    return Singleton<DataManager>::Instance();
}

void DataManager::ResetAllData() {
    mGameData = GameData();
    ResetProduction();
    ResetOffline();
    ResetFoodMarket();
    ResetForest();
    ResetRecipes();
    ResetAbilities();
    ResetSideIncomes();
    ResetPurchases();
}

void DataManager::StoreKey(std::string_view key, bool markDirty) {
    bool found = false;
    ForEachField(mGameData, [&](std::string_view name, auto& value) {
        if (found || name != key) return;
        found = true;
        slotData.Save(name, value);
    });
    if (!found) Faults::Report("state", "DataManager", "no saved field under the key " + std::string(key));
    if (markDirty) existSave = true;
}

} // namespace mb
