#pragma once
#include "engine/core/Math.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Food.h"

#include <memory>
#include <optional>

namespace mb {

class GameObject;
class Work;

// What the HUD points a player at next: the special order the notice board asks for, counted and
// paid with a little show when it is full; the cheapest upgrade the gold in hand buys, one tap away;
// and the recipe button's dot while the energy buys a recipe level.
class StageRecommend : public MethodGroup<StageRecommend> {
public:
    static constexpr int OrderBoard = 8;
    static constexpr int RecommendFromWorks = 6, RecommendMaxType = 3, LevelCap = 22000;
    static constexpr int RecipeFromWorks = 3, RecipeMaxLevel = 1000;
    static constexpr int IdleBeforeGuide = 600;
    static constexpr float OrderPayWait = 0.5f, OrderNextWait = 1;

    // The order panel's children and the order icon's, in their order.
    enum OrderChild { OrderIcon = 0, ProgressEffect = 1, PayEffect = 2, OrderBar = 3, OrderCount = 4 };
    enum OrderIconChild { OrderFood = 0, OrderDish = 1, OrderFull = 2 };
    // The recommended-upgrade icon's children.
    enum RecommendChild { RecommendIcon = 0, RecommendLevel = 1, RecommendCost = 2, RecommendEffect = 3 };

    // Finds the order panel and the upgrade icon in the HUD; once, as it wakes.
    void InitRecommend();

    void ShowSpecialOrder();
    void ViewSpecialOrder(bool view);
    void UpdateSpecialOrder();
    bool CheckRecommendUpgrade();
    void ShowRecommendUpgradeIcon(bool on);
    void ShowRecommendRecipeIcon(bool on) { ShowRecommendUpgradeIcon(on); }
    const Entity_Food::Param* CheckRecipeUpgrade();
    void OnRecommendTap();
    // The quick upgrade of the recommended work: by 1, 10 or 100 levels, as the gold allows.
    void UpgradeNow();
    void UIOn_SpecialOrder();

    Ref<GameObject> set_specialOrder, set_recommend;
    std::shared_ptr<Work> recommendWork;
    bool refreshSpecialOrder = false;
    // Taps on the upgrade icon, counted until the player has held it down once.
    int upgradeClickCount = 0;
    bool guide_longButton = false;

private:
    static Routine ShowSpecialOrderRoutine(bool update);
    void FillOrder(int food, int target, int count);
    void PlayOrderEffect(int child);
    void PayOrder();
    void CountQuickTap();
};

} // namespace mb
