/*
 * Holds a player's progress as public members and describes the saved ones in a table that pairs
 * each with its storage key. Setting a member changes memory alone; storing it is a separate step
 * taken by the code that made the change. The constructor fills in a complete new state, and the
 * table lets generic code walk the members without naming them.
 */
#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "state/BigNumberSlotCodec.h"
#include "state/DravellLocalData.h"
#include "state/records/AquaFishData.h"
#include "state/records/CatalogData.h"
#include "state/records/EquipData.h"
#include "state/records/EventData.h"
#include "state/records/FoodData.h"
#include "state/records/FurnitureData.h"
#include "state/records/LayerData.h"
#include "state/records/MailData.h"
#include "state/records/ObjectInfo.h"
#include "state/records/PropData.h"
#include "state/records/PurchaseData.h"
#include "state/records/RecipeData.h"
#include "state/records/TravelPhotoData.h"
#include "state/records/UnitData.h"
#include "state/records/WorkData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mb {

// The saved player state. Exactly one is live, owned by the data manager; each field is stored
// under its own key of the slot dictionary. Cats, works and food are shared records: the stage's
// live objects hold the very same records the lists hold.
class GameData {
public:
    // Calls InitData, so building even a temporary reads the clock, the current player and the
    // balance values.
    GameData();
    // Copies are shallow wherever a list holds shared_ptr: the list is new but its records are the
    // same objects, so changing a unit through the copy also changes it in the original. Numbers,
    // strings and lists of int are independent.
    GameData(const GameData&) = default;
    // Assignment replaces the record pointers in the lists. An old record stays alive while
    // something else holds it, but it no longer belongs to this state. InitData assigns this way,
    // so records fetched before it must be fetched again afterwards.
    GameData& operator=(const GameData&) = default;
    // Gives every field its new value.
    void InitData();
    // The id of a new player state: the platform's current player.
    static std::string NewGuid();

    // Empty when the platform had no current player at the time of InitData.
    std::string userID;
    bool isBlock = false;
    int mapSize = 0;
    int maxMapSize = 0;
    // Stored under "loginTime", not under the member's name.
    DateTime lastloginTime;
    // Stored under "seasonType", so a search of the saved keys for themeType finds nothing.
    int themeType = 0;
    DateTime nextCheckTime;
    int timeCount = 1;
    int weatherType = 0;
    BigNumber gold;
    BigNumber energy;
    // The 0 here and for coin lasts only until InitData puts in the starting amounts from the
    // balance values. Both are plain int, unlike gold and energy, so sums must stay within int
    // range.
    int gem = 0;
    int coin = 0;
    BigNumber offlineGold;
    BigNumber offlineEnergy;
    int offlineTime = 0;
    int equipBalloonSkin = 0;
    bool autoBalloon = false;
    std::vector<std::shared_ptr<WorkData>> ltWorkData;
    std::vector<std::shared_ptr<FoodData>> ltFoodData;
    // Stored under "unit", the key DravellSlotData::GetUnitCountSlow reads. That method decodes
    // the bytes as a list of plain UnitData, so a list of shared records has to keep the same
    // encoding as a list of values.
    std::vector<std::shared_ptr<UnitData>> ltUnitData;
    std::vector<std::shared_ptr<EquipData>> ltEquipData;
    std::vector<std::shared_ptr<RecipeData>> ltRecipeData;
    std::vector<std::shared_ptr<MailData>> ltMailData;
    std::vector<int> ltGoodsFurniture;
    std::vector<int> ltPremiumBuild;
    std::vector<int> ltEventPlace;
    std::vector<int> ltGuest;
    std::vector<int> ltFish;
    std::vector<std::shared_ptr<AquaFishData>> ltAquaFish;
    std::vector<int> ltBall;
    std::vector<std::shared_ptr<FurnitureData>> ltFurniture;
    std::vector<std::shared_ptr<PurchaseData>> ltPurchase;
    // The values are 64-bit, while the two mission maps below hold int, so moving a value from
    // here to there can lose its upper part.
    std::map<int, std::vector<int64_t>> achieveData;
    std::map<int, std::vector<int>> missionData;
    std::map<int, std::vector<int>> seasonMissionData;
    EventData mainEvent;
    EventData seasonEvent;
    // Stored under "monthlyPass". The five EventData members share one type, so only their keys
    // tell their saved values apart.
    EventData montlyEvent;
    EventData dailyEvent_Season;
    EventData passEvent_Season;
    std::vector<int> dailyReward;
    std::vector<int> specialOrder;
    // A new state has three zeros here, three in ticket_energy, two in ticket_treasure and two in
    // ticket_change, so the valid indexes differ: index 2 exists for gold and energy but not for
    // the other two.
    std::vector<int> ticket_gold;
    // Stored under "ticket_heart".
    std::vector<int> ticket_energy;
    std::vector<int> ticket_treasure;
    std::vector<int> ticket_change;
    // A map that starts empty, unlike the fixed-length ticket lists above. Reading a missing id
    // with operator[] inserts it with 0, which would then be saved; find leaves the map as it was.
    std::map<int, int> ticket_limitedChange;
    // Elements of vector<bool> are proxies, not bool objects: auto flag = list[0] still refers to
    // the list, so take a bool when a copy is meant.
    std::map<int, std::vector<bool>> collections;
    int fakeAdsCount = 0;
    std::vector<int> ltPushEvent;
    int vipPoint = 0;
    int adsExp = 0;
    int adsWatchNTimes = 0;
    std::vector<int> ltPlayList;
    std::vector<int> ltThemeList;
    std::vector<int> ltLampList;
    std::vector<int> tutorialFinish;
    int lampType = 0;
    int doubleSpeedSec = 0;
    int extraFishingCount = 0;
    int extraCapsuleCount = 0;
    bool socialPageOn = false;
    std::vector<int> linkOn;
    std::map<int, int> specialItem;
    // Stored under "offerWallCreditNew"; a value saved under another name is not picked up by this
    // entry.
    int offerWallCredit = 0;
    std::vector<int> instanceEventComplete;
    std::map<int, int> consumableItem;
    std::vector<std::shared_ptr<CatalogData>> ItCatalog;
    std::vector<int> ownWorkSkins;
    std::vector<int> ownSignSkins;
    std::vector<int> ownTimerSkins;
    std::vector<int> ownBalloonSkins;
    int playPoint = 0;
    int accessPoint = 0;
    std::vector<int> accessComplete;
    // The seasons whose invitation gifts were mailed: kept for good, unlike the day's grades above.
    std::vector<int> recommendComplete;
    std::vector<std::shared_ptr<LayerData>> ltLayerData;
    std::vector<std::shared_ptr<PropData>> ltPropData;
    // The four ltArrage lists are stored under their member names without the lt, in this very
    // spelling. The key strings must keep it, or lists already saved will not be found.
    std::vector<std::shared_ptr<ObjectInfo>> ltArrageFloorData;
    std::vector<std::shared_ptr<ObjectInfo>> ltArrageCarpetData;
    std::vector<std::shared_ptr<ObjectInfo>> ltArrageLeftWallData;
    std::vector<std::shared_ptr<ObjectInfo>> ltArrageRightWallData;
    int pointLevel = 0;
    int attendanceIndex = 0;
    int attendanceMonth = 0;
    // Never saved: the save's creation time lives under "creatTime" alone.
    DateTime createTime;
    std::vector<int> ltEventBall;
    int eventCraneCount = 0;
    int eventCraneAdd = 0;
    // A new state leaves this at the default DateTime, while nextCheckTime is set ahead of the
    // current time.
    DateTime nextEventCraneTime;
    // Saved whole as one value under one key. Its SetValue and MakeDefaultValue store the record
    // themselves through the data manager, whereas assigning one of its fields directly changes
    // memory only.
    DravellLocalData dravellLocalData;
    std::vector<int> ltCatgiftData;
    std::vector<int> pictureBookData;
    // Holds the same record type as ltUnitData but is stored under "kitty", so GetUnitCountSlow
    // does not count these.
    std::vector<std::shared_ptr<UnitData>> ltKittyData;
    int travelPoint = 0;
    std::vector<std::shared_ptr<TravelPhotoData>> ltPhotoData;

private:
    // A tag that selects the constructor below. InitData needs an object with nothing but declared
    // defaults, and the public constructor would call InitData again without end.
    struct NoInit {};
    explicit GameData(NoInit) {}

public:
    // Every saved field with the key it is stored under, in the order of the table of keys.
    static constexpr auto Fields() {
        using G = GameData;
        // The string is the saved name and the pointer is the member, so a member can be renamed
        // freely while its string must stay: the slot key is derived from it, and a changed string
        // would leave the earlier value unfound. Each name must be unique, since two entries with
        // one name would overwrite each other. A new member is seen by code that walks this table
        // only once it has an entry here; createTime is the one member left out.
        return std::make_tuple(
            MakeField("userID", &G::userID), MakeField("isBlock", &G::isBlock),
            MakeField("mapSize", &G::mapSize), MakeField("maxMapSize", &G::maxMapSize),
            MakeField("loginTime", &G::lastloginTime), MakeField("seasonType", &G::themeType),
            MakeField("nextCheckTime", &G::nextCheckTime), MakeField("timeCount", &G::timeCount),
            MakeField("weatherType", &G::weatherType), MakeField("gold", &G::gold),
            MakeField("energy", &G::energy), MakeField("gem", &G::gem), MakeField("coin", &G::coin),
            MakeField("offlineGold", &G::offlineGold), MakeField("offlineEnergy", &G::offlineEnergy),
            MakeField("offlineTime", &G::offlineTime), MakeField("equipBalloonSkin", &G::equipBalloonSkin),
            MakeField("autoBalloon", &G::autoBalloon), MakeField("work", &G::ltWorkData),
            MakeField("food", &G::ltFoodData), MakeField("unit", &G::ltUnitData),
            MakeField("equip", &G::ltEquipData), MakeField("recipe", &G::ltRecipeData),
            MakeField("mail", &G::ltMailData), MakeField("dailyFurniture", &G::ltGoodsFurniture),
            MakeField("premiumBuild", &G::ltPremiumBuild), MakeField("eventPlace", &G::ltEventPlace),
            MakeField("specialGuest", &G::ltGuest), MakeField("fish", &G::ltFish),
            MakeField("aquaFishList", &G::ltAquaFish), MakeField("ball", &G::ltBall),
            MakeField("furniture", &G::ltFurniture), MakeField("purchase", &G::ltPurchase),
            MakeField("achieve", &G::achieveData), MakeField("mission", &G::missionData),
            MakeField("seasonMission", &G::seasonMissionData), MakeField("mainEvent", &G::mainEvent),
            MakeField("seasonEvent", &G::seasonEvent), MakeField("monthlyPass", &G::montlyEvent),
            MakeField("dailyEvent_Season", &G::dailyEvent_Season),
            MakeField("passEvent_Season", &G::passEvent_Season), MakeField("dailyReward", &G::dailyReward),
            MakeField("specialOrder", &G::specialOrder), MakeField("ticket_gold", &G::ticket_gold),
            MakeField("ticket_heart", &G::ticket_energy), MakeField("ticket_treasure", &G::ticket_treasure),
            MakeField("ticket_change", &G::ticket_change),
            MakeField("ticket_limitedChange", &G::ticket_limitedChange),
            MakeField("collection", &G::collections), MakeField("fakeAdsCount", &G::fakeAdsCount),
            MakeField("pushEvent", &G::ltPushEvent), MakeField("vipPoint", &G::vipPoint),
            MakeField("adsExp", &G::adsExp), MakeField("adsWatchNTimes", &G::adsWatchNTimes),
            MakeField("bgmList", &G::ltPlayList), MakeField("themeList", &G::ltThemeList),
            MakeField("lampList", &G::ltLampList), MakeField("tutorialFinish", &G::tutorialFinish),
            MakeField("lampType", &G::lampType), MakeField("doubleSpeedSec", &G::doubleSpeedSec),
            MakeField("extraFishingCount", &G::extraFishingCount),
            MakeField("extraCapsuleCount", &G::extraCapsuleCount),
            MakeField("socialPageOn", &G::socialPageOn), MakeField("linkOn", &G::linkOn),
            MakeField("specialItem", &G::specialItem), MakeField("offerWallCreditNew", &G::offerWallCredit),
            MakeField("instanceEvent", &G::instanceEventComplete),
            MakeField("consumableItem", &G::consumableItem), MakeField("catalog", &G::ItCatalog),
            MakeField("ownWorkSkins", &G::ownWorkSkins), MakeField("ownSignSkins", &G::ownSignSkins),
            MakeField("ownTimerSkins", &G::ownTimerSkins), MakeField("ownBalloonSkins", &G::ownBalloonSkins),
            MakeField("playPoint", &G::playPoint), MakeField("accessPoint", &G::accessPoint),
            MakeField("accessComplete", &G::accessComplete),
            MakeField("recommendComplete", &G::recommendComplete), MakeField("layerData", &G::ltLayerData),
            MakeField("propData", &G::ltPropData), MakeField("arrageFloorData", &G::ltArrageFloorData),
            MakeField("arrageCarpetData", &G::ltArrageCarpetData),
            MakeField("arrageLeftWallData", &G::ltArrageLeftWallData),
            MakeField("arrageRightWallData", &G::ltArrageRightWallData),
            MakeField("pointLevel", &G::pointLevel), MakeField("attendanceIndex", &G::attendanceIndex),
            MakeField("attendanceMonth", &G::attendanceMonth), MakeField("eventBall", &G::ltEventBall),
            MakeField("eventCraneCount", &G::eventCraneCount), MakeField("eventCraneAdd", &G::eventCraneAdd),
            MakeField("nextEventCraneTime", &G::nextEventCraneTime),
            MakeField("dravellLocalData", &G::dravellLocalData),
            MakeField("ltCatgiftData", &G::ltCatgiftData), MakeField("pictureBookData", &G::pictureBookData),
            MakeField("kitty", &G::ltKittyData), MakeField("travelPoint", &G::travelPoint),
            MakeField("ltPhotoData", &G::ltPhotoData));
    }
};

} // namespace mb
