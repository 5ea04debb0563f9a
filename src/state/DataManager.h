#pragma once
#include "economy/Abilities.h"
#include "economy/AdTickets.h"
#include "economy/Costs.h"
#include "economy/Currencies.h"
#include "economy/FoodMarket.h"
#include "economy/ForestSize.h"
#include "economy/FurnitureStock.h"
#include "economy/Mailbox.h"
#include "economy/OfflineEarnings.h"
#include "economy/Packages.h"
#include "economy/Production.h"
#include "economy/Purchases.h"
#include "economy/Recipes.h"
#include "economy/RewardTitles.h"
#include "economy/Rewards.h"
#include "economy/SideIncomes.h"
#include "economy/SpecialOrder.h"
#include "state/DravellSlotData.h"
#include "state/GameData.h"

#include <string_view>

namespace mb {

// The single owner of the player state and of the rules that change it. Each group of rules is a
// base of its own; every change is stored at once under its key of the slot dictionary by a
// one-line writer, and the dirty flag tells the save policy that the slot needs writing.
class DataManager : public Currencies,
                    public Production,
                    public OfflineEarnings,
                    public FoodMarket,
                    public ForestSize,
                    public Recipes,
                    public Costs,
                    public Abilities,
                    public SpecialOrder,
                    public SideIncomes,
                    public Purchases,
                    public Packages,
                    public Rewards,
                    public RewardTitles,
                    public Mailbox,
                    public AdTickets,
                    public FurnitureStock {
public:
    DataManager();
    static DataManager& Instance();

    GameData mGameData;
    // A part was stored since the slot was last written.
    bool existSave = false;
    DravellSlotData slotData;

    // A fresh player state, and every derived value of the groups back at its start.
    void ResetAllData();

    // Stores the field saved under key, as the field list of the player state names it.
    void StoreKey(std::string_view key, bool markDirty = true);

    void SaveGoldData() { StoreKey("gold"); }
    void SaveEnergyData() { StoreKey("energy"); }
    void SaveGemData() { StoreKey("gem"); }
    void SaveCoinData() { StoreKey("coin"); }
    void SavePlayPointData() {
        StoreKey("playPoint");
        StoreKey("accessPoint");
    }
    void SaveTravelPoint() { StoreKey("travelPoint"); }
    void SaveTicketGold() { StoreKey("ticket_gold"); }
    void SaveTicketEnergy() { StoreKey("ticket_heart"); }
    void SaveTicketTreasure() { StoreKey("ticket_treasure"); }
    void SaveVIPPoint() { StoreKey("vipPoint"); }
    void SaveSpecialItem() { StoreKey("specialItem"); }
    void SaveFakeAdsCount() { StoreKey("fakeAdsCount"); }
    void SaveWorkData() { StoreKey("work"); }
    void SaveFoodData() { StoreKey("food"); }
    void SaveRecipeData() { StoreKey("recipe"); }
    void SaveOfflineGold() { StoreKey("offlineGold"); }
    void SaveOfflineEnergy() { StoreKey("offlineEnergy"); }
    void SaveOfflineTime() { StoreKey("offlineTime"); }
    // The double-speed countdown changes every second and waits for the next write.
    void SaveDoubleSpeedTime() { StoreKey("doubleSpeedSec", false); }
    void SaveMapSizeData() { StoreKey("mapSize"); }
    void SaveMaxMapSizeData() { StoreKey("maxMapSize"); }
    void SaveMailData() { StoreKey("mail"); }
    void SavePurchase() { StoreKey("purchase"); }
    void SavePremiumBuild() { StoreKey("premiumBuild"); }
    void SaveGoodsFurnuture() { StoreKey("dailyFurniture"); }
    void SaveCatalogData() { StoreKey("catalog"); }
    void SaveAdsExp() { StoreKey("adsExp"); }
    void SaveSeasonEvent() { StoreKey("seasonEvent"); }
    void SaveSpecialOrder() { StoreKey("specialOrder"); }
    void SaveAquaFish() { StoreKey("aquaFishList"); }
};

} // namespace mb
