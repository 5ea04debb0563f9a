/*
 * Gives access to the one shared manager and carries out its full reset, which runs the method
 * groups' own resets in a fixed sequence and then clears guide flags kept in local storage.
 */
#include "state/DataManager.h"

#include "state/LocalSave.h"
#include "state/SaveKey.h"

namespace mb {

DataManager::DataManager() = default;

DataManager& DataManager::Instance() {
    return Singleton<DataManager>::Instance();
}

void DataManager::ResetAllData() {
    // Runs before the group resets, so that they act on the new state and not on the old one.
    ResetPlayerState();
    ResetProduction();
    ResetOffline();
    ResetFoodMarket();
    ResetForest();
    ResetRecipes();
    ResetAbilities();
    ResetSideIncomes();
    ResetPurchases();
    ResetUnits();
    ResetCollections();
    ResetPictureBook();
    ResetSeasonEvents();
    ResetChapterBoards();
    ResetBingoBoards();
    ResetStepPrizeBoxes();
    ResetInstanceEvents();
    // These flags live in LocalSave under their own keys, outside the player state, so replacing
    // the state leaves them untouched.
    for (const char* guide :
         {SaveKey::Guide_ViewWorkSkinPackage, SaveKey::Guide_ViewBalloonSkinPackage,
          SaveKey::Guide_ViewCatGiftInfo, SaveKey::Guide_BalloonTouch, SaveKey::Guide_ViewAdsCoinShop,
          SaveKey::Guide_Butterfly, SaveKey::Guide_ViewKittyTravel})
        LocalSave::SetBool(guide, false);
}

} // namespace mb
