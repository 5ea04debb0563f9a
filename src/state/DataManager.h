#pragma once
#include "collections/Achievements.h"
#include "collections/BingoBoards.h"
#include "collections/ChangeTickets.h"
#include "collections/ChapterBoards.h"
#include "collections/Collections.h"
#include "collections/CraneBalls.h"
#include "collections/DailyCounters.h"
#include "collections/Decorations.h"
#include "collections/DiceBoards.h"
#include "collections/Equipment.h"
#include "collections/Fish.h"
#include "collections/Furniture.h"
#include "collections/GuestsAndItems.h"
#include "collections/InstanceEvents.h"
#include "collections/KittenTrips.h"
#include "collections/MainEvents.h"
#include "collections/Missions.h"
#include "collections/MonthlyEvents.h"
#include "collections/OwnedItems.h"
#include "collections/PictureBook.h"
#include "collections/SeasonEvents.h"
#include "collections/SeasonMissions.h"
#include "collections/SeasonPass.h"
#include "collections/Skills.h"
#include "collections/Skins.h"
#include "collections/StepPrizeBoxes.h"
#include "collections/TowerProps.h"
#include "collections/TravelPhotos.h"
#include "collections/Units.h"
#include "collections/WeekTime.h"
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
#include "foundation/Singleton.h"
#include "state/KeyWriters.h"
#include "state/LocalSettingsLink.h"
#include "state/NumberTextsLink.h"
#include "state/PlayerState.h"
#include "state/SaveFlush.h"
#include "state/StateLoader.h"

namespace mb {

// The single owner of the player state and of every rule that reads or changes it. It is the sum of
// its method groups: each group is one header and one source file with its own fields, reached
// alone as Group::Instance() or through the whole as DataManager::Instance(). Every change is
// stored at once under its key by a one-line writer; the flushes hand the slot to the save store.
class DataManager : public PlayerState,
                    public StateLoader,
                    public KeyWriters,
                    public SaveFlush,
                    public Currencies,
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
                    public FurnitureStock,
                    public Units,
                    public Skills,
                    public ChangeTickets,
                    public Collections,
                    public PictureBook,
                    public OwnedItems,
                    public Equipment,
                    public Skins,
                    public Furniture,
                    public Decorations,
                    public Fish,
                    public Achievements,
                    public Missions,
                    public TowerProps,
                    public GuestsAndItems,
                    public WeekTime,
                    public SeasonEvents,
                    public SeasonMissions,
                    public DailyCounters,
                    public ChapterBoards,
                    public SeasonPass,
                    public DiceBoards,
                    public BingoBoards,
                    public StepPrizeBoxes,
                    public CraneBalls,
                    public KittenTrips,
                    public TravelPhotos,
                    public MainEvents,
                    public MonthlyEvents,
                    public InstanceEvents {
public:
    DataManager();
    static DataManager& Instance();
    static bool HasInstance() { return !Singleton<DataManager>::IsNull(); }

    // A new player state, not loaded, and every value the groups derive from it back at its start.
    void ResetAllData();

private:
    NumberTextsLink numberTexts_;
    LocalSettingsLink localSettings_;
};

} // namespace mb
