#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/BigNumber.h"
#include "foundation/sheets/Entity_Food.h"
#include "state/records/RecipeData.h"

#include <map>
#include <memory>
#include <vector>

namespace mb {

// The player's recipes: the right to cook a food, with a level that raises its price. Each food
// type keeps its own list; recipes are unlocked for free by building, and levelled with energy
// one, ten or a hundred levels at a time depending on how much energy the player holds.
class Recipes : public MethodGroup<Recipes> {
public:
    std::shared_ptr<RecipeData> GetRecipe(int foodIndex) const;
    BigNumber GetRecipeNeedEnergy(const Entity_Food::Param& row, int level) const;
    // The new level, 1 for a new recipe, or 0 when refused.
    int AddRecipeData(const Entity_Food::Param* row);
    void AddNewRecipeData(const Entity_Food::Param* row);
    void CheckIsAddRecipe(const Entity_Food::Param& row);
    // Drops every recipe listed for a food type, before a cooking work grants its basic recipe.
    void DropRecipesOfType(int foodType);

    std::map<int, std::vector<std::shared_ptr<RecipeData>>> dicRecipeType;

protected:
    void ResetRecipes() { dicRecipeType = {{0, {}}, {1, {}}, {2, {}}}; }

private:
    static constexpr int LevelCap = 1000;
};

} // namespace mb
