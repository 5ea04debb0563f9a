#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/BigNumber.h"
#include "foundation/sheets/Entity_Food.h"
#include "foundation/sheets/Entity_Work.h"
#include "state/records/FoodData.h"

#include <array>
#include <memory>
#include <vector>

namespace mb {

class Unit;
class Work;

// Food on the shelf and its price: what a cooking cycle makes from the ingredient value of the
// cats that supply it, the sale, and the two running figures that price almost everything else,
// the average gold income (from the cooking works) and the average energy income (from the rest
// works) per second.
class FoodMarket : public MethodGroup<FoodMarket> {
public:
    static constexpr int EventItem = 999;

    BigNumber GetMaterialAmount(const Entity_Work::Param& row, int level, const Unit* cat) const;
    BigNumber GetMaterialAmount(const Work& work) const;
    BigNumber GetMaterialAmountAll(int cookWorkIndex) const;
    int GetFoodPriceFactor(const Entity_Food::Param& row, int level, bool abilityCheck) const;
    BigNumber GetFoodPrice(int level, const Entity_Food::Param& row, BigNumber material) const;
    BigNumber GetFoodPrice(int level, int foodIndex, BigNumber material) const;
    void RefreshAverageFoodPrice(int foodType, BigNumber material);
    void RefreshAverageFoodPrice(int foodType);
    // Adds one food to the end of the shelf; true when it came out critical.
    bool AddNewFood(Unit* cat, int foodType, BigNumber material, int64_t creatTicks, bool showIcon);
    std::shared_ptr<FoodData> GetNewFood();
    void RemoveFood(const std::shared_ptr<FoodData>& food);
    void SortFood();
    // The food's index, or 0 when it is not on the shelf (nothing is paid then).
    int SellFood(const std::shared_ptr<FoodData>& food, bool manual);
    BigNumber GetAverageGoldIncome();
    BigNumber GetAverageEnergyIncome();
    BigNumber GetEnergyAmount(const Entity_Work::Param& row, int level, bool nightCheck) const;
    bool IsNight() const;
    static int WorkToFood(int workIndex);
    static int FoodToWork(int foodType);
    const Entity_Work::Param* GetJuiceAsset();
    const Entity_Work::Param* GetFryAsset();

    std::vector<std::shared_ptr<FoodData>> pool_foodList;
    std::array<BigNumber, 3> averageFoodPrice{};
    std::array<int, 3> foodCompleteTime{};

protected:
    void ResetFoodMarket();

private:
    const Entity_Work::Param* juiceAsset = nullptr;
    const Entity_Work::Param* fryAsset = nullptr;
    // With no stage attached the energy income stays as last computed.
    BigNumber lastEnergyIncome;
    bool IsEventItemDrawn(int foodType) const;
};

} // namespace mb
