/*
 * Sells recipe levels for energy and hands out free first recipes. A purchase reads the held
 * energy, settles on a price for 1, 10 or 100 levels, takes it, and only then changes the recipe,
 * counts the achievement and saves. The saved list and the list per food type share the same
 * recipe objects, so a recipe must enter and leave both together.
 */
#include "economy/Recipes.h"

#include "economy/FlowPort.h"
#include "foundation/AssetManager.h"
#include "state/DataManager.h"

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

// A step of n levels is priced as (first + last) x n / 2, and bought only with twenty times that.
constexpr int BulkMargin = 20;

} // namespace

std::shared_ptr<RecipeData> Recipes::GetRecipe(int foodIndex) const {
    for (const auto& recipe : Game().ltRecipeData)
        if (recipe->_assetIndex == foodIndex) return recipe;
    return nullptr;
}

BigNumber Recipes::GetRecipeNeedEnergy(const Entity_Food::Param& row, int level) const {
    return BigNumber(row.cost, row.costDigit) * BigNumber(1, level);
}

int Recipes::AddRecipeData(const Entity_Food::Param* row) {
    if (!row) return 0;
    DataManager& dm = DataManager::Instance();
    auto recipe = GetRecipe(row->index);
    int level = recipe ? recipe->_level : 0;
    if (level >= LevelCap) return 0;
    BigNumber need = GetRecipeNeedEnergy(*row, level);
    BigNumber held = dm.GetEnergy();
    if (held < need) return 0;
    BigNumber price = need;
    int step = 1;
    // The step runs from level to level + 99: at level 5 it averages the prices at 5 and 104 over
    // 100 levels, hence the 50. The ten-level step works alike with level + 9 and 5.
    BigNumber hundred = (GetRecipeNeedEnergy(*row, level + 99) + need) * 50.0f;
    BigNumber ten = (GetRecipeNeedEnergy(*row, level + 9) + need) * 5.0f;
    if (held > hundred * float(BulkMargin)) {
        price = hundred;
        step = 100;
    } else if (held > ten * float(BulkMargin)) {
        price = ten;
        step = 10;
    }
    // Nothing has changed up to here, so a refused payment leaves the recipe, the achievements and
    // the save as they were.
    if (!dm.AddEnergy(price * -1.0f, true)) return 0;
    int result;
    if (recipe) {
        recipe->_level += step;
        dm.AddAchieveValue(defAchieveIndex::SoupUpgrade + row->type, step);
        result = recipe->_level;
    } else {
        auto added = std::make_shared<RecipeData>();
        added->_assetIndex = row->index;
        added->_level = 1;
        Game().ltRecipeData.push_back(added);
        dicRecipeType[row->type].push_back(added);
        dm.AddAchieveValue(defAchieveIndex::RecipeUnlock, 1);
        result = 1;
    }
    FlowPort::Current().PlayUpgradeSound();
    dm.SaveRecipeData();
    return result;
}

// An existing recipe is left alone, so granting it again can't set its level back to 1.
void Recipes::AddNewRecipeData(const Entity_Food::Param* row) {
    if (!row || GetRecipe(row->index)) return;
    auto added = std::make_shared<RecipeData>();
    added->_assetIndex = row->index;
    added->_level = 1;
    Game().ltRecipeData.push_back(added);
    dicRecipeType[row->type].push_back(added);
    DataManager::Instance().SaveRecipeData();
    DataManager::Instance().AddAchieveValue(defAchieveIndex::RecipeUnlock, 1);
}

void Recipes::CheckIsAddRecipe(const Entity_Food::Param& row) {
    int cookWork = FoodMarket::FoodToWork(row.type);
    for (const auto& work : Game().ltWorkData)
        if (work->_assetIndex == row.workIndex && work->_targetWorkIndex == cookWork) {
            AddNewRecipeData(&row);
            return;
        }
}

void Recipes::DropRecipesOfType(int foodType) {
    auto& saved = Game().ltRecipeData;
    // Matches by food index, not by pointer, and erases only from the saved list, so the loop over
    // the type's list stays valid. Nothing is saved here.
    for (const auto& listed : dicRecipeType[foodType]) {
        auto it = std::find_if(saved.begin(), saved.end(), [&](const auto& recipe) {
            return recipe->_assetIndex == listed->_assetIndex;
        });
        if (it != saved.end()) saved.erase(it);
    }
    dicRecipeType[foodType].clear();
}

} // namespace mb
