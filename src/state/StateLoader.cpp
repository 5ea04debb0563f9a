/*
 * Fills the player state from the slot dictionary by walking tables of rows, where a row ties a
 * key to a GameData field and says what happens when the key is missing. CheckGameData drives the
 * load through LoadEveryKey: it stamps the creation time, reads the rows before the tower, the
 * tower's keys, the rows after it, the user id and the settings, then derives lists from the
 * loaded fields. Those last steps need the rows to have run first. Validate walks most of the same
 * tables against a given slot and leaves the live state alone.
 */
#include "state/StateLoader.h"

#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"

#include <algorithm>
#include <tuple>

namespace mb {
namespace {

using G = GameData;

DataManager& Whole() {
    return DataManager::Instance();
}
GameData& Data() {
    return Whole().mGameData;
}

// One key of the table. When the key is missing a default row takes its fallback, a writer or
// draw row runs whenMissing, and a kept row leaves the field as it stands.
template <class T>
struct KeyRow {
    std::string_view key;
    T G::* field;
    // The helpers below set at most one of these two pointers; with both null the row is a kept
    // one. Read tests fallback first.
    T (*fallback)() = nullptr;
    void (*whenMissing)() = nullptr;
};

// The fallback of default rows that name none: a value-initialized T, so 0 for an int, false for a
// bool and an empty list for a vector.
template <class T>
T Empty() {
    return T{};
}
template <class T>
KeyRow<T> Default(std::string_view key, T G::* field, T (*fallback)() = &Empty<T>) {
    return {key, field, fallback, nullptr};
}
// The write function alone is responsible for the field when the key is missing; Read assigns
// nothing after calling it.
template <class T>
KeyRow<T> Writer(std::string_view key, T G::* field, void (*write)()) {
    return {key, field, nullptr, write};
}
template <class T>
KeyRow<T> Kept(std::string_view key, T G::* field) {
    return {key, field, nullptr, nullptr};
}

// A missing key yields a list that already has its three entries, not an empty one.
std::vector<int> Zeros3() {
    return std::vector<int>(3, 0);
}
std::vector<int> Zeros2() {
    return std::vector<int>(2, 0);
}
const BALANCE& Balance() {
    return Singleton<BALANCE>::Instance();
}
BigNumber InitGold() {
    return BigNumber(float(Balance().InitGold), 0);
}
BigNumber InitEnergy() {
    return BigNumber(float(Balance().InitEnergy), 0);
}
int InitGem() {
    return Balance().InitGem;
}
int InitCoin() {
    return Balance().InitCoin;
}
// A save without a time count starts at 1, where the plain fallback would give 0.
int FirstTimeCount() {
    return 1;
}
// Runs when the writer row finds its key missing, not when the table is built, so the time counts
// from the load.
DateTime NextCheckTime() {
    return UnbiasedTime::Instance().Now().AddSeconds(Balance().CheckTimeSize);
}

// The keys in the order they are read, up to the cat tower's.
const auto& RowsBeforeTower() {
    // A tuple, because rows of different field types are different types. It is built on first
    // use, and its order is the order of reading.
    static const auto rows = std::make_tuple(
        Default("premiumBuild", &G::ltPremiumBuild), Default("purchase", &G::ltPurchase),
        Default("eventPlace", &G::ltEventPlace), Default("specialGuest", &G::ltGuest),
        Default("isBlock", &G::isBlock), Default("vipPoint", &G::vipPoint), Default("mapSize", &G::mapSize),
        Default("maxMapSize", &G::maxMapSize), Default("seasonType", &G::themeType),
        Default("timeCount", &G::timeCount, &FirstTimeCount), Default("gold", &G::gold, &InitGold),
        Default("energy", &G::energy, &InitEnergy), Default("gem", &G::gem, &InitGem),
        Default("coin", &G::coin, &InitCoin), Default("playPoint", &G::playPoint),
        Default("accessPoint", &G::accessPoint), Default("pointLevel", &G::pointLevel),
        Default("travelPoint", &G::travelPoint), Default("attendanceIndex", &G::attendanceIndex),
        Default("attendanceMonth", &G::attendanceMonth), Default("offlineGold", &G::offlineGold),
        Default("offlineEnergy", &G::offlineEnergy), Default("offlineTime", &G::offlineTime),
        Default("doubleSpeedSec", &G::doubleSpeedSec), Default("equipBalloonSkin", &G::equipBalloonSkin),
        Default("autoBalloon", &G::autoBalloon), Default("specialOrder", &G::specialOrder, &Zeros3),
        Default("unit", &G::ltUnitData), Default("kitty", &G::ltKittyData), Default("food", &G::ltFoodData),
        Default("ticket_gold", &G::ticket_gold, &Zeros3), Default("ticket_heart", &G::ticket_energy, &Zeros3),
        Default("ticket_treasure", &G::ticket_treasure, &Zeros2),
        Default("ticket_change", &G::ticket_change, &Zeros2),
        Default("ticket_limitedChange", &G::ticket_limitedChange), Default("collection", &G::collections),
        Default("fakeAdsCount", &G::fakeAdsCount), Default("extraFishingCount", &G::extraFishingCount),
        Default("extraCapsuleCount", &G::extraCapsuleCount), Default("mainEvent", &G::mainEvent),
        Default("seasonEvent", &G::seasonEvent), Default("monthlyPass", &G::montlyEvent),
        Default("dailyEvent_Season", &G::dailyEvent_Season),
        Default("passEvent_Season", &G::passEvent_Season), Default("pushEvent", &G::ltPushEvent),
        Default("adsExp", &G::adsExp), Default("adsWatchNTimes", &G::adsWatchNTimes),
        Default("tutorialFinish", &G::tutorialFinish), Default("specialItem", &G::specialItem),
        Default("mail", &G::ltMailData), Default("bgmList", &G::ltPlayList),
        Default("themeList", &G::ltThemeList), Default("lampList", &G::ltLampList),
        Default("lampType", &G::lampType), Default("socialPageOn", &G::socialPageOn),
        Default("linkOn", &G::linkOn), Default("offerWallCreditNew", &G::offerWallCredit),
        Default("accessComplete", &G::accessComplete), Default("recommendComplete", &G::recommendComplete),
        Default("eventCraneCount", &G::eventCraneCount), Default("eventCraneAdd", &G::eventCraneAdd),
        Default("nextEventCraneTime", &G::nextEventCraneTime), Default("ltCatgiftData", &G::ltCatgiftData),
        Default("pictureBookData", &G::pictureBookData), Default("ltPhotoData", &G::ltPhotoData));
    return rows;
}

// The cat tower's keys, read together.
const auto& TowerRows() {
    // These rows stand apart because ReadTowerKeys treats them as one unit: they are kept together
    // or cleared together.
    static const auto rows =
        std::make_tuple(Default("layerData", &G::ltLayerData), Default("propData", &G::ltPropData),
                        Default("arrageFloorData", &G::ltArrageFloorData),
                        Default("arrageCarpetData", &G::ltArrageCarpetData),
                        Default("arrageLeftWallData", &G::ltArrageLeftWallData),
                        Default("arrageRightWallData", &G::ltArrageRightWallData));
    return rows;
}

// The keys after the tower's, up to the user id.
const auto& RowsAfterTower() {
    // The + turns a captureless lambda into the plain function pointer that whenMissing holds.
    static const auto rows = std::make_tuple(
        Writer(
            "dailyReward", &G::dailyReward, +[] { Whole().ResetDailyReward(); }),
        Writer(
            "nextCheckTime", &G::nextCheckTime, +[] { Whole().SaveNextCheckTime(NextCheckTime()); }),
        Default("weatherType", &G::weatherType),
        Writer(
            "loginTime", &G::lastloginTime, +[] { Whole().SetLoginTime(); }),
        Kept("work", &G::ltWorkData),
        Writer(
            "fish", &G::ltFish, +[] { Whole().SaveFish(); }),
        Writer(
            "ball", &G::ltBall, +[] { Whole().SaveBall(); }),
        Writer(
            "eventBall", &G::ltEventBall, +[] { Whole().SaveEventBall(); }),
        Writer(
            "achieve", &G::achieveData, +[] { Whole().SaveAchieveData(); }),
        Writer(
            "dailyFurniture", &G::ltGoodsFurniture, +[] { Whole().RefreshDailyFurniture(); }),
        Writer(
            "mission", &G::missionData, +[] { Whole().SaveMissionData(); }),
        Writer(
            "seasonMission", &G::seasonMissionData, +[] { Whole().SaveSeasonMissionData(); }),
        Writer(
            "furniture", &G::ltFurniture, +[] { Whole().SaveFurniture(); }),
        Kept("recipe", &G::ltRecipeData), Kept("equip", &G::ltEquipData),
        Writer(
            "aquaFishList", &G::ltAquaFish, +[] { Whole().SaveAquaFish(); }),
        Kept("instanceEvent", &G::instanceEventComplete), Kept("consumableItem", &G::consumableItem),
        Writer(
            "catalog", &G::ItCatalog, +[] { Whole().SaveCatalogData(); }),
        Writer(
            "ownWorkSkins", &G::ownWorkSkins, +[] { Whole().SaveOwnWorkSkinsData(); }),
        Writer(
            "ownSignSkins", &G::ownSignSkins, +[] { Whole().SaveOwnSignSkinsData(); }),
        Writer(
            "ownTimerSkins", &G::ownTimerSkins, +[] { Whole().SaveOwnTimerSkinsData(); }),
        Writer("ownBalloonSkins", &G::ownBalloonSkins, +[] { Whole().SaveOwnBalloonSkinsData(); }));
    return rows;
}

const auto& SettingsRow() {
    static const auto rows = std::make_tuple(Default("dravellLocalData", &G::dravellLocalData));
    return rows;
}

// The comma fold visits the rows strictly from left to right, which makes the tuple's order the
// reading order.
template <class Rows, class Visit>
void ForEachRow(const Rows& rows, Visit visit) {
    std::apply([&](const auto&... row) { (visit(row), ...); }, rows);
}

// A stored key wins over the row's missing-key rule. A kept row has no fallback, so Load is handed
// T{} there, yet with the key missing its field is not touched.
template <class T>
void Read(const KeyRow<T>& row) {
    T& field = Data().*row.field;
    if (CloudData::KeyExists(row.key))
        field = CloudData::Load<T>(row.key, row.fallback ? row.fallback() : T{});
    else if (row.fallback)
        field = row.fallback();
    else if (row.whenMissing)
        row.whenMissing();
}

// Decodes only for the exception a damaged entry throws and drops the value; an absent key passes.
template <class T>
void Decode(const DravellSlotData& slot, const KeyRow<T>& row) {
    if (const Bytes* bytes = slot.RawEntry(row.key)) (void)DecodeSlotValue<T>(*bytes);
}

constexpr const char* CreationKey = "creatTime";
constexpr const char* UserIdKey = "userID";
constexpr const char* VersionKey = "lastVersion";
constexpr const char* WorksKey = "work";
constexpr int EquipTypes = 4;
constexpr int RecipeTypes = 3;
// Aquarium rows of the fish sheet are below this index.
constexpr int AquariumFishBelow = 100;
// The props a tower starts with, one of each.
constexpr int StartingProps[] = {1, 4, 7, 17};
// Furniture slot of each furniture type 1 to 6; types 3 and 5 share a slot.
constexpr int FurnitureSlotOfType[] = {-1, 0, 1, 2, 3, 2, 4};

// A new save has no creation time yet; it gets one now.
bool StampCreation() {
    // The stored time is loaded but not put into a field. The answer tells LoadEveryKey whether
    // the save is new, which ValidOwnEquip receives later.
    if (CloudData::KeyExists(CreationKey)) {
        (void)CloudData::Load<DateTime>(CreationKey);
        return false;
    }
    Whole().WriteKey(CreationKey, UnbiasedTime::Instance().Now());
    return true;
}

// Indexing creates the empty list for a type. FileRecipes files only into lists that exist, so
// this has to run before it: recipe types 0 to 2 have a list from here.
void MakeTypeLists(DataManager& state) {
    for (int type = 0; type < EquipTypes; ++type) {
        state.dicEquipType[type];
        state.dicKittyEquipType[type];
    }
    for (int type = 0; type < RecipeTypes; ++type)
        state.dicRecipeType[type];
    state.ltFurnitureSlotType = {};
}

void ReadTowerKeys() {
    try {
        ForEachRow(TowerRows(), [](const auto& row) { Read(row); });
    } catch (const SlotDataError&) {
        // One bad key clears the fields already read as well, so no mix of old and empty tower
        // parts remains. The keys go too, to keep the dictionary in step with the fields. Other
        // kinds of exception pass through to CheckGameData.
        ForEachRow(TowerRows(), [](const auto& row) {
            CloudData::DeleteKey(row.key);
            Data().*row.field = {};
        });
    }
}

// The platform's current player, not the stored text, when the key is there.
void ReadUserId() {
    if (CloudData::KeyExists(UserIdKey))
        Data().userID = CloudData::LoadString(UserIdKey).value_or("");
    else
        Whole().SetNewUserID();
}

// Takes the first row of the work sheet; with an empty sheet the town gets no work place here.
void AddFirstWorkPlace() {
    const auto& works = AssetManager::Instance().asset_work.list;
    if (!works.empty()) Whole().AddWorkData(*works[0], 1, 0, 0);
}

// A recipe whose food is not in the sheet, or whose type has no list, is left unfiled but stays in
// ltRecipeData.
void FileRecipes(DataManager& state) {
    for (const auto& recipe : state.mGameData.ltRecipeData) {
        const auto* food = AssetManager::Instance().asset_food.list.Find(recipe->_assetIndex);
        if (!food) continue;
        auto list = state.dicRecipeType.find(food->type);
        if (list != state.dicRecipeType.end()) list->second.push_back(recipe);
    }
}

// The range check comes before the table lookup: entry 0 holds -1, which would become a huge index
// once cast to size_t. Type 5 looks up slot 2, where type 3 also goes, and type 6 looks up slot 4;
// type 7 is skipped.
void FileFurniture(PlayerState& state) {
    for (const auto& furniture : state.mGameData.ltFurniture) {
        const auto* row = AssetManager::Instance().asset_furniture.list.Find(furniture->_assetIndex);
        if (!row || row->type < 1 || row->type >= int(std::size(FurnitureSlotOfType))) continue;
        state.ltFurnitureSlotType[size_t(FurnitureSlotOfType[row->type])].push_back(furniture);
    }
}

// Without an active season, or without its row in the sheet, the name stays as it was.
void NameSeasonEvent(DataManager& state) {
    const EventData& season = state.mGameData.seasonEvent;
    if (!season._isActive) return;
    if (const auto* row = AssetManager::Instance().asset_seasonTime.list.Find(season._index))
        state.seasonEventName = row->ConvertResName();
}

// An index of 99 stays and 100 is removed, from the loaded list only; nothing is written here.
void KeepAquariumFish(GameData& data) {
    std::erase_if(data.ltAquaFish, [](const auto& fish) { return fish->_assetIndex >= AquariumFishBelow; });
}

// An empty prop list can come from a missing key or from ReadTowerKeys clearing a damaged tower,
// so both end with the starting props. Indexes the sheet lacks are skipped.
void StockStartingProps(const GameData& data) {
    if (!data.ltPropData.empty()) return;
    for (int index : StartingProps)
        if (AssetManager::Instance().asset_TowerProp.list.Find(index)) Whole().AddPropData(index, 1, true);
}

void LoadEveryKey() {
    DataManager& whole = Whole();
    // Already true while the writers below run.
    whole.loadDataComplete = true;
    MakeTypeLists(whole);
    bool isNew = StampCreation();
    // Asked up front because the kept row for this key gives no sign that it was missing. A stored
    // but empty list counts as present and gets no first work place.
    bool worksMissing = !CloudData::KeyExists(WorksKey);
    ForEachRow(RowsBeforeTower(), [](const auto& row) { Read(row); });
    ReadTowerKeys();
    ForEachRow(RowsAfterTower(), [](const auto& row) { Read(row); });
    ReadUserId();
    ForEachRow(SettingsRow(), [](const auto& row) { Read(row); });
    // From here on the steps work on loaded fields, so they must stay below the rows.
    if (worksMissing) AddFirstWorkPlace();
    FileRecipes(whole);
    FileFurniture(whole);
    NameSeasonEvent(whole);
    // The flag from StampCreation is handed on here, after the equipment and recipes have been
    // read.
    whole.ValidOwnEquip(isNew, true);
    KeepAquariumFish(whole.mGameData);
    StockStartingProps(whole.mGameData);
    whole.ValidOwnSkin();
}

} // namespace

// Catches every kind of exception, not just damaged data, so that no failure leaves a partly
// filled state behind.
void StateLoader::CheckGameData() {
    try {
        LoadEveryKey();
    } catch (...) {
        // Half a town must never be saved over the whole one.
        Whole().ResetPlayerState();
        // StampCreation and the writers may already have set the mark through WriteKey before a
        // later key failed. Left set, it would let the next flush send out the unfinished state.
        Whole().existSave = false;
        // A bare throw passes on the original exception with its type, so callers can still tell
        // SlotDataError from others.
        throw;
    }
}

// The tower's rows are left out because the loader recovers from damage there by clearing them, so
// such a slot still loads.
void StateLoader::Validate(const DravellSlotData& slot) {
    auto decode = [&](const auto& row) { Decode(slot, row); };
    ForEachRow(RowsBeforeTower(), decode);
    ForEachRow(RowsAfterTower(), decode);
    ForEachRow(SettingsRow(), decode);
    // No row covers this key, so it is tried on its own; a slot without it passes.
    if (const Bytes* version = slot.RawEntry(VersionKey)) (void)DecodeSlotValue<std::string>(*version);
}

} // namespace mb
