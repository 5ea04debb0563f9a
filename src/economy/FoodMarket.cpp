/*
 * Prices dishes, puts them on the shelf and sells them, and estimates income per second. The cats
 * at the supplying works give a material value, GetFoodPrice turns it into a dish price,
 * AddNewFood appends the dish to the shelf in the game data, and SellFood pays its price as gold
 * and hands the object to a pool for reuse. The gold estimate takes the same prices averaged over
 * the recipes and divides them by the cooking time, while the energy estimate sums the rest works.
 * The running figures and the pool live in this object, the shelf in the saved data.
 */
#include "economy/FoodMarket.h"

#include "economy/FlowPort.h"
#include "economy/HudPort.h"
#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/WorkTypes.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Constants.h"
#include "foundation/RandomHelpers.h"
#include "foundation/Singleton.h"
#include "foundation/defRewardType.h"
#include "foundation/sheets/ShopKinds.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

// The position in this table is the food type, so 0 is soup, 1 juice and 2 fry. ShelfBonusWorks
// and the per-type arrays use the same order and must be changed together with it.
constexpr int CookWorks[3] = {WorkIndex::Soup, WorkIndex::Juice, WorkIndex::Fry};
// The shelf bonus works of soup, juice and fry.
constexpr int ShelfBonusWorks[3] = {WorkIndex::Herb, WorkIndex::IceCave, WorkIndex::Fountain};
constexpr int FoodPriceAbility = 3;
constexpr int EventItemSeasonType = 1;
constexpr int EventItemThreshold = 800;
constexpr int EventItemDraw = 1000;
constexpr int CriticalShopRow = 5;
constexpr float MonthlyPassCriticalRate = 5;
constexpr int NightStart = 6;
constexpr float LibraryBuff = 0.2f;
constexpr float LibraryBase = 0.1f;

bool SeasonEventActive() {
    return Game().seasonEvent._isActive;
}

} // namespace

// Clears only the running figures; the dish pool and the cached juice and fry rows are kept.
void FoodMarket::ResetFoodMarket() {
    averageFoodPrice = {};
    foodCompleteTime = {};
    lastEnergyIncome = BigNumber();
}

// Inverse of FoodToWork; both answer -1 when there is no match, so check the result before using
// it as an array index.
int FoodMarket::WorkToFood(int workIndex) {
    for (int type = 0; type < 3; ++type)
        if (CookWorks[type] == workIndex) return type;
    return -1;
}

int FoodMarket::FoodToWork(int foodType) {
    return foodType >= 0 && foodType < 3 ? CookWorks[foodType] : -1;
}

// Looks the row up once and keeps the pointer, which relies on the sheet staying loaded. A failed
// lookup is not remembered and is tried again on the next call.
const Entity_Work::Param* FoodMarket::GetJuiceAsset() {
    if (!juiceAsset) juiceAsset = AssetManager::Instance().asset_work.list.Find(WorkIndex::Juice);
    return juiceAsset;
}

const Entity_Work::Param* FoodMarket::GetFryAsset() {
    if (!fryAsset) fryAsset = AssetManager::Instance().asset_work.list.Find(WorkIndex::Fry);
    return fryAsset;
}

// Scales the work's grade value by the heart bonus and the skill factor of the cat. A materialUp
// of 50 gives a factor of 1.5; a heart level with no row gives no bonus. Without a cat nothing is
// supplied.
BigNumber FoodMarket::GetMaterialAmount(const Entity_Work::Param& row, int level, const Unit* cat) const {
    if (!cat) return BigNumber();
    const Entity_UnitHeart::Param* heart = nullptr;
    for (const Entity_UnitHeart::Param* candidate : AssetManager::Instance().asset_unitHeart.list)
        if (candidate->level == cat->_heartLevel) {
            heart = candidate;
            break;
        }
    float materialUp = heart ? float(heart->materialUp) : 0;
    BigNumber value = DataManager::Instance().GetWorkGradeValue(row, level, true);
    return value * (1 + materialUp * 0.01f) * cat->_skillFactor_normal;
}

BigNumber FoodMarket::GetMaterialAmount(const Work& work) const {
    return GetMaterialAmount(*work._asset, work._data->_level, work._unit.get());
}

// A work counts only when a cat is assigned and its target is the given cooking work. The cooking
// work's own share therefore also depends on its target index.
BigNumber FoodMarket::GetMaterialAmountAll(int cookWorkIndex) const {
    BigNumber sum;
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works()) {
        int type = work->Type();
        bool supplies = type == WorkType::Cook || type == WorkType::Material || type == WorkType::Rest;
        if (work->_unit && supplies && work->_data->_targetWorkIndex == cookWorkIndex)
            sum = sum + GetMaterialAmount(*work);
    }
    return sum;
}

// Returns a percentage, not a price. A row price of 50 at level 3 gives 50 + 30 - 10 = 70, and a
// matching ability worth 50 raises it by half to 105.
int FoodMarket::GetFoodPriceFactor(const Entity_Food::Param& row, int level, bool abilityCheck) const {
    float bonus = 1;
    if (abilityCheck) {
        const auto& table = DataManager::Instance().dic_abilitiy;
        for (const Entity_Ability::Param* ability : AssetManager::Instance().asset_ability.list) {
            if (ability->type != FoodPriceAbility || ability->subIndex != row.index) continue;
            auto entry = table.find(ability->index);
            if (entry != table.end()) bonus += entry->second * 0.01f;
        }
    }
    return math::ToInt(bonus * float(row.price + 10 * level - 10));
}

// A factor of 105 multiplies the material by 2.05. If the bonus work for this food type stands and
// its maxValue is 20, the result grows by another 1.2.
BigNumber FoodMarket::GetFoodPrice(int level, const Entity_Food::Param& row, BigNumber material) const {
    int factor = GetFoodPriceFactor(row, level, true);
    float shelf = 1;
    if (row.type >= 0 && row.type < 3)
        if (auto work = StagePort::Current().GetWork(ShelfBonusWorks[row.type]))
            shelf = 1 + float(work->_asset->maxValue) * 0.01f;
    return material * (1 + float(factor) * 0.01f) * shelf;
}

BigNumber FoodMarket::GetFoodPrice(int level, int foodIndex, BigNumber material) const {
    const Entity_Food::Param* row = AssetManager::Instance().asset_food.list.Find(foodIndex);
    return row ? GetFoodPrice(level, *row, material) : BigNumber();
}

// Plain mean over the known recipes, matching the random recipe pick in AddNewFood but leaving
// critical dishes out. With no recipes the previous average stays, which also avoids dividing by
// zero.
void FoodMarket::RefreshAverageFoodPrice(int foodType, BigNumber material) {
    const auto& recipes = DataManager::Instance().dicRecipeType[foodType];
    if (recipes.empty()) return;
    BigNumber sum;
    for (const auto& recipe : recipes)
        sum = sum + GetFoodPrice(recipe->_level, recipe->_assetIndex, material);
    averageFoodPrice[size_t(foodType)] = sum / int(recipes.size());
}

void FoodMarket::RefreshAverageFoodPrice(int foodType) {
    RefreshAverageFoodPrice(foodType, GetMaterialAmountAll(FoodToWork(foodType)));
}

// Only soup can turn into the event item, only in a season of type 1, and only until as many
// normal rewards are complete as the season sheet has rows.
bool FoodMarket::IsEventItemDrawn(int foodType) const {
    const EventData& season = Game().seasonEvent;
    if (!season._isActive || season._type != EventItemSeasonType || foodType != 0) return false;
    if (season._rewardComplete_normal.size() >= AssetManager::Instance().asset_seasonEvent.list.size())
        return false;
    // With draws from 0 to 999, the values 801 to 999 win, which is 199 in 1000.
    return RandomHelpers::GetRandom(EventItemDraw) > EventItemThreshold;
}

bool FoodMarket::AddNewFood(Unit* cat, int foodType, BigNumber material, int64_t creatTicks, bool showIcon) {
    DataManager& dm = DataManager::Instance();
    std::shared_ptr<FoodData> food;
    if (IsEventItemDrawn(foodType)) {
        food = GetNewFood();
        food->_assetIndex = EventItem;
        food->_creatTimeTick = creatTicks;
        food->_price = BigNumber();
        food->_critical = true;
    } else {
        const auto& recipes = dm.dicRecipeType[foodType];
        // Both early exits come before GetNewFood, so a failed call takes no dish out of the pool.
        if (recipes.empty()) return false;
        const auto& recipe = recipes[size_t(RandomHelpers::GetRandom(int(recipes.size())))];
        const Entity_Food::Param* row = AssetManager::Instance().asset_food.list.Find(recipe->_assetIndex);
        if (!row) return false;
        food = GetNewFood();
        food->_assetIndex = row->index;
        food->_creatTimeTick = creatTicks;
        auto owned = dm.GetRecipe(row->index);
        food->_price = GetFoodPrice(owned ? owned->_level : recipe->_level, *row, material);
        food->_critical = false;
        BALANCE& balance = Singleton<BALANCE>::Instance();
        // The critical chances add up. With a CriticalCookRate of 10, soup with the herb work at
        // value 1 or more, the shop purchase and the monthly pass reach 10 + 10 + 5 = 25.
        float rate = 0;
        if (foodType == 0) {
            auto herb = dm.GetWorkData(WorkIndex::Herb);
            if (herb && herb->_currentValue >= 1) rate = balance.CriticalCookRate;
        }
        if (dm.IsAlreadyPurchase(CriticalShopRow)) rate += balance.CriticalCookRate;
        if (dm.IsAlreadyPurchase_MonthlyPass()) rate += MonthlyPassCriticalRate;
        if (RandomHelpers::JudgeRate(rate)) {
            food->_critical = true;
            food->_price = food->_price * float(balance.CriticalCookFactor);
        }
    }
    // The shelf limit is not checked here and nothing is saved; SortFood does the trimming.
    Game().ltFoodData.push_back(food);
    if (showIcon && cat)
        if (auto work = cat->_work.lock()) HudPort::Current().AddFoodIcon(*work, *food);
    return food->_critical;
}

// A pooled dish still carries the values of its last use, so the caller must set every field, as
// both branches of AddNewFood do.
std::shared_ptr<FoodData> FoodMarket::GetNewFood() {
    if (pool_foodList.empty()) return std::make_shared<FoodData>();
    std::shared_ptr<FoodData> food = pool_foodList.front();
    pool_foodList.erase(pool_foodList.begin());
    return food;
}

// Pass a dish once only: a second call would put the same object in the pool twice, and it could
// later stand for two dishes.
void FoodMarket::RemoveFood(const std::shared_ptr<FoodData>& food) {
    pool_foodList.push_back(food);
    std::erase(Game().ltFoodData, food);
}

void FoodMarket::SortFood() {
    auto& shelf = Game().ltFoodData;
    if (shelf.size() < 2) return;
    std::sort(shelf.begin(), shelf.end(),
              [](const auto& a, const auto& b) { return a->_creatTimeTick < b->_creatTimeTick; });
    // Goes from the back so that a removal does not shift the entries still to be visited.
    if (!SeasonEventActive())
        for (size_t i = shelf.size(); i-- > 0;)
            if (shelf[i]->_assetIndex == EventItem) RemoveFood(shelf[i]);
    // The oldest dishes come first after the sort, so the cut drops the newest ones.
    if (shelf.size() > size_t(DEFINE::InitFoodSlot)) shelf.resize(size_t(DEFINE::InitFoodSlot));
}

// Only a manual sale counts towards achievements, missions, special orders and the event item
// reward; the gold is paid either way.
int FoodMarket::SellFood(const std::shared_ptr<FoodData>& food, bool manual) {
    auto& shelf = Game().ltFoodData;
    // A dish already sold (an icon tapped while its automatic sale ran) pays nothing twice.
    if (!food || std::find(shelf.begin(), shelf.end(), food) == shelf.end()) return 0;
    DataManager& dm = DataManager::Instance();
    if (manual) {
        dm.AddAchieveValue(defAchieveIndex::SellFood, 1);
        dm.AddMissionValue(defMissionIndex::SellFood, 1);
        dm.CountRunningSeasonMission(int(ChapterMissionType::SellFood), int(EventPassMissionType::SellFood50),
                                     int(defSeasonMissionIndex::SellFood50));
        dm.CountRunningSeasonMission(SeasonMissions::None, int(EventPassMissionType::SellFood150),
                                     int(defSeasonMissionIndex::SellFood150));
        dm.CountRunningSeasonMission(SeasonMissions::None, int(EventPassMissionType::SellFood200),
                                     int(defSeasonMissionIndex::SellFood200));
        if (food->_assetIndex == EventItem) {
            if (SeasonEventActive()) {
                dm.GetReward(defRewardType::EVENTITEM, 1, false, "", false, false);
                FlowPort::Current().PlayUpgradeSound();
            }
        } else if (dm.AddSpecialOrders(food->_assetIndex)) {
            HudPort::Current().UpdateSpecialOrder();
        }
    }
    // Read before RemoveFood, after which the object belongs to the pool.
    int index = food->_assetIndex;
    dm.AddGold(food->_price, true);
    RemoveFood(food);
    dm.SaveFoodData();
    return index;
}

// Refreshes the average price and cooking time for each cooking work on the stage before summing.
// A food type without such a work keeps its earlier figures and still counts.
BigNumber FoodMarket::GetAverageGoldIncome() {
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works()) {
        if (work->Type() != WorkType::Cook) continue;
        int type = WorkToFood(work->Index());
        if (type < 0) continue;
        RefreshAverageFoodPrice(type);
        foodCompleteTime[size_t(type)] = work->_asset->completeTime;
    }
    BigNumber income;
    for (size_t type = 0; type < 3; ++type) {
        // Skips types with no figures yet and prevents a division by zero. An average price of 600
        // with a time of 30 adds 20 per second.
        if (averageFoodPrice[type].IsZero() || foodCompleteTime[type] == 0) continue;
        income = income + averageFoodPrice[type] / foodCompleteTime[type];
    }
    return income;
}

// Passes nightCheck as false, so the average does not move with the time of day.
BigNumber FoodMarket::GetAverageEnergyIncome() {
    if (!StagePort::IsAttached()) return lastEnergyIncome;
    BigNumber income;
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works())
        if (work->Type() == WorkType::Rest && work->_asset->completeTime > 0)
            income = income +
                     GetEnergyAmount(*work->_asset, work->_data->_level, false) / work->_asset->completeTime;
    lastEnergyIncome = income;
    return income;
}

// The night factor, the aqua bonus and the library bonus are added first, then multiplied by the
// tree. By day, 1 + 0.3 + 0.2 = 1.5, and a tree value of 2 makes it 3 times the grade value.
BigNumber FoodMarket::GetEnergyAmount(const Entity_Work::Param& row, int level, bool nightCheck) const {
    DataManager& dm = DataManager::Instance();
    float night = nightCheck && IsNight() ? Singleton<BALANCE>::Instance().NightEnergyFactor : 1;
    float tree = 1;
    if (auto work = StagePort::Current().GetWork(WorkIndex::FairyTree)) tree = float(work->_asset->maxValue);
    float library = 0;
    if (auto record = dm.GetWorkData(WorkIndex::MagicLibrary))
        library = record->_currentValue >= 1 ? LibraryBuff : LibraryBase;
    return dm.GetWorkGradeValue(row, level, true) * (night + dm.AquaBonusFactor + library) * tree;
}

// The hour NightStart itself is still day: with a length of 10, the remainders 7, 8 and 9 are
// night. The length check guards the modulo against zero.
bool FoodMarket::IsNight() const {
    int length = Singleton<BALANCE>::Instance().DayTimeLength;
    if (length <= 0) return false;
    return Game().timeCount % length > NightStart;
}

} // namespace mb
