/*
 * Copies fields of the live GameData into the slot dictionary, a fixed text key for each value.
 * Apart from SaveDoubleSpeedTime, the writers go through Write, which hands the key and the value
 * to the data manager's WriteKey. The value is read at the moment of the call, so a caller changes
 * the field first and calls the writer second; the theme, lamp, weather and time count writers do
 * both steps themselves. Writing to storage is left to the later flush. The key strings are part
 * of the saved format: after a rename, existing slots would still hold the value under the old
 * key.
 */
#include "state/KeyWriters.h"

#include "state/DataManager.h"

namespace mb {
namespace {

// Returns a reference into the data manager's own state, so an assignment through it changes the
// live game and not a copy.
GameData& Data() {
    return DataManager::Instance().mGameData;
}

// T is deduced from the argument, so the declared type of the field decides what WriteKey
// receives. Changing a field's type can therefore change how its key is stored.
template <class T>
void Write(std::string_view key, const T& value) {
    DataManager::Instance().WriteKey(key, value);
}

} // namespace

// One writer a line reads as the table it is.
// clang-format off
void KeyWriters::SavePremiumBuild() { Write("premiumBuild", Data().ltPremiumBuild); }
void KeyWriters::SavePurchase() { Write("purchase", Data().ltPurchase); }
void KeyWriters::SaveEventPlace() { Write("eventPlace", Data().ltEventPlace); }
void KeyWriters::SaveGuest() { Write("specialGuest", Data().ltGuest); }
void KeyWriters::SaveVIPPoint() { Write("vipPoint", Data().vipPoint); }
void KeyWriters::SaveMapSizeData() { Write("mapSize", Data().mapSize); }
void KeyWriters::SaveMaxMapSizeData() { Write("maxMapSize", Data().maxMapSize); }
void KeyWriters::SaveThemeType(int type) {
    // The field is set before the write because Write reads it back. With themeType at 2,
    // SaveThemeType(5) sets 5 and stores 5; in the other order the slot would get 2 while the live
    // game showed 5. The lamp and weather writers keep the same order.
    Data().themeType = type;
    Write("seasonType", Data().themeType);
}
// The save chooser reads this key straight from a slot as an int of minutes played, so a stored
// 125 shows as 125 minutes. The key and its type have to stay in step with SaveChoice.
void KeyWriters::SaveTimeCount(int value) {
    Data().timeCount = value;
    Write("timeCount", Data().timeCount);
}
// The unnamed argument plays no part in what is stored, so the balance must already be updated. If
// gold went from 100 to 150, SaveGoldData(100) stores 150. Energy and gems work the same way.
void KeyWriters::SaveGoldData(const BigNumber&) { Write("gold", Data().gold); }
void KeyWriters::SaveEnergyData(const BigNumber&) { Write("energy", Data().energy); }
void KeyWriters::SaveGemData(int) { Write("gem", Data().gem); }
void KeyWriters::SaveCoinData() { Write("coin", Data().coin); }
void KeyWriters::SavePlayPointData() {
    Write("playPoint", Data().playPoint);
    Write("accessPoint", Data().accessPoint);
}
void KeyWriters::SavePointLevel() { Write("pointLevel", Data().pointLevel); }
void KeyWriters::SaveTravelPoint() { Write("travelPoint", Data().travelPoint); }
void KeyWriters::SaveAttendanceIndex() { Write("attendanceIndex", Data().attendanceIndex); }
void KeyWriters::SaveAttendanceMonth() {
    Write("attendanceMonth", Data().attendanceMonth);
    Write("attendanceIndex", Data().attendanceIndex);
}
void KeyWriters::SaveAccessComplete() { Write("accessComplete", Data().accessComplete); }
void KeyWriters::SaveRecommendComplete() { Write("recommendComplete", Data().recommendComplete); }
void KeyWriters::SaveLinkOn() { Write("linkOn", Data().linkOn); }
void KeyWriters::SaveExtraCounts() {
    Write("extraFishingCount", Data().extraFishingCount);
    Write("extraCapsuleCount", Data().extraCapsuleCount);
}
void KeyWriters::SaveOfflineGold() { Write("offlineGold", Data().offlineGold); }
void KeyWriters::SaveOfflineEnergy() { Write("offlineEnergy", Data().offlineEnergy); }
void KeyWriters::SaveOfflineTime() { Write("offlineTime", Data().offlineTime); }
// Goes straight to the slot dictionary instead of through WriteKey. SaveActionInvoke returns early
// while nothing is marked, so a new value stays in the dictionary until some other change is
// flushed. Using Write here would make each call a reason to write the slot out.
void KeyWriters::SaveDoubleSpeedTime() { DataManager::Instance().esFile.Save("doubleSpeedSec", Data().doubleSpeedSec); }
void KeyWriters::SaveEquipBalloonSkin() { Write("equipBalloonSkin", Data().equipBalloonSkin); }
void KeyWriters::SaveAutoBalloon() { Write("autoBalloon", Data().autoBalloon); }
void KeyWriters::SaveSpecialOrder() { Write("specialOrder", Data().specialOrder); }
void KeyWriters::SaveUnitData() { Write("unit", Data().ltUnitData); }
void KeyWriters::SaveKittyData() { Write("kitty", Data().ltKittyData); }
void KeyWriters::SaveFoodData() { Write("food", Data().ltFoodData); }
void KeyWriters::SaveTicketGold() { Write("ticket_gold", Data().ticket_gold); }
// The key says heart where the field says energy. Slots are read by the key, so the two names have
// to be kept as a pair.
void KeyWriters::SaveTicketEnergy() { Write("ticket_heart", Data().ticket_energy); }
void KeyWriters::SaveTicketTreasure() { Write("ticket_treasure", Data().ticket_treasure); }
void KeyWriters::SaveTicketChange() { Write("ticket_change", Data().ticket_change); }
void KeyWriters::SaveLimitedTicketChange() { Write("ticket_limitedChange", Data().ticket_limitedChange); }
void KeyWriters::SaveCollection() { Write("collection", Data().collections); }
void KeyWriters::SaveFakeAdsCount() { Write("fakeAdsCount", Data().fakeAdsCount); }
void KeyWriters::SaveMainEvent() { Write("mainEvent", Data().mainEvent); }
void KeyWriters::SaveSeasonEvent() { Write("seasonEvent", Data().seasonEvent); }
void KeyWriters::SaveMonthlyEvent() { Write("monthlyPass", Data().montlyEvent); }
void KeyWriters::SaveDailyEvent_Season() { Write("dailyEvent_Season", Data().dailyEvent_Season); }
void KeyWriters::SavePassEvent_Season() { Write("passEvent_Season", Data().passEvent_Season); }
void KeyWriters::SavePushEvent() { Write("pushEvent", Data().ltPushEvent); }
void KeyWriters::SaveAdsExp() { Write("adsExp", Data().adsExp); }
void KeyWriters::SaveAdsWatchNTimes() { Write("adsWatchNTimes", Data().adsWatchNTimes); }
void KeyWriters::SaveTutorialFinish() { Write("tutorialFinish", Data().tutorialFinish); }
void KeyWriters::SaveSpecialItem() { Write("specialItem", Data().specialItem); }
void KeyWriters::SaveMailData() { Write("mail", Data().ltMailData); }
void KeyWriters::SaveBgmList() { Write("bgmList", Data().ltPlayList); }
void KeyWriters::SaveThemeList() { Write("themeList", Data().ltThemeList); }
void KeyWriters::SaveLampList() { Write("lampList", Data().ltLampList); }
void KeyWriters::SaveLampType(int type) {
    Data().lampType = type;
    Write("lampType", Data().lampType);
}
void KeyWriters::SaveOfferWallCredit() { Write("offerWallCreditNew", Data().offerWallCredit); }
void KeyWriters::SaveTravelPhotoData() { Write("ltPhotoData", Data().ltPhotoData); }
void KeyWriters::SaveLayerData() { Write("layerData", Data().ltLayerData); }
void KeyWriters::SavePropData() { Write("propData", Data().ltPropData); }
void KeyWriters::SaveArrageData(GridCoord coord) {
    // Runs before the switch, so the mark does not depend on which plane is given. Each plane has
    // its own key, so moving a carpet rewrites the carpet list and leaves the floor and wall
    // entries as they are.
    DataManager::Instance().MarkDirty();
    switch (coord) {
    case GridCoord::Floor:
        Write("arrageFloorData", Data().ltArrageFloorData);
        break;
    case GridCoord::Carpet:
        Write("arrageCarpetData", Data().ltArrageCarpetData);
        break;
    case GridCoord::LeftWall:
        Write("arrageLeftWallData", Data().ltArrageLeftWallData);
        break;
    case GridCoord::RightWall:
        Write("arrageRightWallData", Data().ltArrageRightWallData);
        break;
    default:
        break;
    }
}
void KeyWriters::SaveDailyReward() { Write("dailyReward", Data().dailyReward); }
void KeyWriters::SaveWeatherType(int type) {
    Data().weatherType = type;
    Write("weatherType", Data().weatherType);
}
// SaveChoice counts the entries of this list to show the number of work places, so a list of 7
// records shows as 7.
void KeyWriters::SaveWorkData() { Write("work", Data().ltWorkData); }
void KeyWriters::SaveFish() { Write("fish", Data().ltFish); }
void KeyWriters::SaveBall() { Write("ball", Data().ltBall); }
void KeyWriters::SaveEventBall() { Write("eventBall", Data().ltEventBall); }
// These are three separate entries in the dictionary. Writing them in one call keeps the stored
// count, additions and refill time from the same moment.
void KeyWriters::SaveEventCraneInfo() {
    Write("eventCraneCount", Data().eventCraneCount);
    Write("eventCraneAdd", Data().eventCraneAdd);
    Write("nextEventCraneTime", Data().nextEventCraneTime);
}
void KeyWriters::SaveAchieveData() { Write("achieve", Data().achieveData); }
void KeyWriters::SaveGoodsFurnuture() { Write("dailyFurniture", Data().ltGoodsFurniture); }
void KeyWriters::SaveMissionData() { Write("mission", Data().missionData); }
void KeyWriters::SaveSeasonMissionData() { Write("seasonMission", Data().seasonMissionData); }
// The furniture lists by slot in PlayerState share their records with the saved lists, so a change
// made to a record through them is included here. The equipment maps by type share theirs in the
// same way.
void KeyWriters::SaveFurniture() { Write("furniture", Data().ltFurniture); }
void KeyWriters::SaveRecipeData() { Write("recipe", Data().ltRecipeData); }
void KeyWriters::SaveEquipData() { Write("equip", Data().ltEquipData); }
void KeyWriters::SaveAquaFish() { Write("aquaFishList", Data().ltAquaFish); }
void KeyWriters::SaveInstanceEvent() { Write("instanceEvent", Data().instanceEventComplete); }
void KeyWriters::SaveConsumableItem() { Write("consumableItem", Data().consumableItem); }
void KeyWriters::SaveCatalogData() { Write("catalog", Data().ItCatalog); }
void KeyWriters::SaveOwnWorkSkinsData() { Write("ownWorkSkins", Data().ownWorkSkins); }
void KeyWriters::SaveOwnSignSkinsData() { Write("ownSignSkins", Data().ownSignSkins); }
void KeyWriters::SaveOwnTimerSkinsData() { Write("ownTimerSkins", Data().ownTimerSkins); }
void KeyWriters::SaveOwnBalloonSkinsData() { Write("ownBalloonSkins", Data().ownBalloonSkins); }
void KeyWriters::SaveDravellLocalData() { Write("dravellLocalData", Data().dravellLocalData); }
// The argument is the only source of this value. It cannot be written again from GameData later,
// and resetting the player state does not touch it.
void KeyWriters::SaveSocialID(const std::string& id) { Write("socialID", id); }
// clang-format on

} // namespace mb
