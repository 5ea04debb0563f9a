#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/BigNumber.h"
#include "state/records/GridCoord.h"

#include <string>

namespace mb {

// The one-line writers of the player state: each stores one field under its key in the slot
// dictionary and marks the state for the next flush. The few that take an argument store it in
// the field first.
class KeyWriters : public MethodGroup<KeyWriters> {
public:
    void SavePremiumBuild();
    void SavePurchase();
    void SaveEventPlace();
    void SaveGuest();
    void SaveVIPPoint();
    void SaveMapSizeData();
    void SaveMaxMapSizeData();
    void SaveThemeType(int type);
    void SaveTimeCount(int value);
    // The previous amount is not used.
    void SaveGoldData(const BigNumber& oldGold = {});
    void SaveEnergyData(const BigNumber& oldEnergy = {});
    void SaveGemData(int oldGem = 0);
    void SaveCoinData();
    // Play points and today's access points together.
    void SavePlayPointData();
    void SavePointLevel();
    void SaveTravelPoint();
    void SaveAttendanceIndex();
    // The month with its index: a new month's zero index must not wait for the next reward.
    void SaveAttendanceMonth();
    void SaveAccessComplete();
    void SaveRecommendComplete();
    void SaveLinkOn();
    // The extra fishing and capsule turns of the day.
    void SaveExtraCounts();
    void SaveOfflineGold();
    void SaveOfflineEnergy();
    void SaveOfflineTime();
    // Does not mark the state: the seconds go out with the next flush another change causes.
    void SaveDoubleSpeedTime();
    void SaveEquipBalloonSkin();
    void SaveAutoBalloon();
    void SaveSpecialOrder();
    void SaveUnitData();
    void SaveKittyData();
    void SaveFoodData();
    void SaveTicketGold();
    void SaveTicketEnergy();
    void SaveTicketTreasure();
    void SaveTicketChange();
    void SaveLimitedTicketChange();
    void SaveCollection();
    void SaveFakeAdsCount();
    void SaveMainEvent();
    void SaveSeasonEvent();
    void SaveMonthlyEvent();
    void SaveDailyEvent_Season();
    void SavePassEvent_Season();
    void SavePushEvent();
    void SaveAdsExp();
    void SaveAdsWatchNTimes();
    void SaveTutorialFinish();
    void SaveSpecialItem();
    void SaveMailData();
    void SaveBgmList();
    void SaveThemeList();
    void SaveLampList();
    void SaveLampType(int type);
    void SaveOfferWallCredit();
    void SaveTravelPhotoData();
    void SaveLayerData();
    void SavePropData();
    // The placed props of one tower plane; any other value writes nothing (and still marks).
    void SaveArrageData(GridCoord coord);
    void SaveDailyReward();
    void SaveWeatherType(int type);
    void SaveWorkData();
    void SaveFish();
    void SaveBall();
    void SaveEventBall();
    // The event crane's plays left, plays added and next refill, together.
    void SaveEventCraneInfo();
    void SaveAchieveData();
    void SaveGoodsFurnuture();
    void SaveMissionData();
    void SaveSeasonMissionData();
    void SaveFurniture();
    void SaveRecipeData();
    void SaveEquipData();
    void SaveAquaFish();
    void SaveInstanceEvent();
    void SaveConsumableItem();
    void SaveCatalogData();
    void SaveOwnWorkSkinsData();
    void SaveOwnSignSkinsData();
    void SaveOwnTimerSkinsData();
    void SaveOwnBalloonSkinsData();
    void SaveDravellLocalData();
    // No field holds it.
    void SaveSocialID(const std::string& id);
};

} // namespace mb
