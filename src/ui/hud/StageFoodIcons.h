#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Object.h"
#include "engine/core/Pool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <vector>

namespace mb {

class GameObject;
class Work;
struct FoodData;

// The stage HUD's row of cooked dishes: one icon per dish on the shelf, left to right, each
// showing its price and selling the dish for gold when tapped. When more than a row's worth
// arrive, the leftmost dish that is not already going is sold by itself after a second.
class StageFoodIcons : public MethodGroup<StageFoodIcons> {
public:
    static constexpr int RowLength = 8;
    static constexpr float IconSpacing = 128;
    static constexpr float SaleShowSeconds = 1;
    // The flight waits this long, then takes at most this long to reach its icon.
    static constexpr float FlightDelay = 0.5f, FlightSeconds = 0.8f;
    static constexpr float FlightRise = 3, FlightScale = 2.5f, FlightEndScale = 1.1f;
    static constexpr int SoldBurstRate = 8;

    // Makes the pool of dish icons from the layout's hidden icon.
    void InitFoodIcons();
    // Makes the pools of the dishes' flights and of the moles; flights go under the holder given.
    void InitFlightPool(GameObject& holder);
    void InitMolePool();
    // Builds the row again from the shelf, at most a row's worth.
    void SetFoodIcon();
    // With a work, the dish first flies from that work place to its new icon.
    void AddFoodIcon(const std::shared_ptr<FoodData>& food, const std::shared_ptr<Work>& work = nullptr);
    void RemoveFoodIcon(GameObject& icon);
    // Puts every icon at its place in the row at once.
    void ResetFoodIcon();
    // The shelf's own record of a dish, or none when it is no longer on the shelf.
    static std::shared_ptr<FoodData> OnShelf(const FoodData& food);
    void OnClickFoodIcon();

    int IconCount() const { return int(icons.size()); }
    // None until the HUD is made.
    const Pool* FoodIconPool() const { return pool_foodIcon ? &*pool_foodIcon : nullptr; }
    GameObject* IconAt(int position) const;
    int FlightsUnderWay() const { return flights; }
    int SaleIndex() const { return saleIndex; }

    // The row's container; its icons are laid out in its space.
    Ref<GameObject> set_food;
    // The layout's hidden dish icon, copied for every dish shown; its hidden flight and mole.
    Ref<GameObject> icon_food_og, pt_food_og, mole_og;
    std::optional<Pool> pool_foodParticle, pool_mole;
    // True when the player owns the mole seller, who sells surplus dishes at their full price.
    bool moleSell = false;

protected:
    // The object whose life the automatic sales' waits share.
    ObjectId routineOwner{};

private:
    struct Icon {
        Ref<GameObject> object;
        std::shared_ptr<FoodData> food;
        bool waitingSale = false;
        RoutineHandle sale;
        // The mole carrying the dish off while it waits, with the mole seller.
        Ref<GameObject> mole;
    };
    GameObject* TakeIcon();
    void ShowDish(GameObject& icon, const FoodData& food);
    void ScheduleSale();
    void SendMole(Icon& icon);
    void ReturnMole(Icon& icon);
    void FinishSale(const std::shared_ptr<FoodData>& food);
    void FinishWaitingSales();
    void LayOut();
    Icon* FindIcon(const GameObject& object);
    Routine AutoSale(std::shared_ptr<FoodData> food);
    GameObject* TakeFlight();
    static Routine ShowFoodDeliverParticle(std::shared_ptr<Work> work, Ref<GameObject> icon, bool critical);
    static Routine FlyToIcon(Ref<GameObject> flight, Ref<GameObject> icon, bool critical);
    void Landed(GameObject& icon, GameObject& flight, bool critical);

    // In the order of the pool's handed-out copies: the row, left to right.
    std::vector<Icon> icons;
    std::optional<Pool> pool_foodIcon;
    int flights = 0;
    // Row position of the last icon waiting for its automatic sale; -1 when none waits.
    int saleIndex = -1;
};

} // namespace mb
