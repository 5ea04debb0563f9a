#pragma once
#include "economy/HudPort.h"
#include "ui/hud/StageFoodIcons.h"
#include "ui/hud/UI_MainRoot.h"

namespace mb {

// The forest stage's HUD: the currency counters over the stage, the row of cooked dishes, and the
// menus that step aside while a screen is open. It is the economy's HUD while it lives.
class UI_Stage : public UI_MainRoot, public StageFoodIcons, public HudPort {
public:
    // The stage's HUD, searched for in the scene when none is known; none outside the stage.
    static UI_Stage* Instance();

    Ref<Label> num_gold;
    Ref<Label> num_energy;
    MB_FIELDS_OF(UI_Stage, UI_MainRoot, MB_FIELD(num_gold), MB_FIELD(num_energy), MB_FIELD(set_food))

    void MainUIOff(bool off, bool topBarOff) override;

    // What the economy tells the HUD.
    void RefreshGoldUI(std::optional<Vec2> effectFrom) override;
    void RefreshEnergyUI(std::optional<Vec2> effectFrom) override;
    void RefreshGemUI(std::optional<Vec2> effectFrom) override;
    void AddFoodIcon(Work& work, FoodData& food) override;
    void CheckMoleSell() override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Awake() override;

private:
    void OnAnyOpenChanged(bool anyOpen);
};

} // namespace mb
