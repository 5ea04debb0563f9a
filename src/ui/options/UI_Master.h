#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/widgets/Label.h"
#include "foundation/sheets/CatKinds.h"
#include "foundation/sheets/Entity_Work.h"
#include "ui/framework/UI_Tabs.h"

#include <string>

namespace mb {

// The testers' panel, reached only by a tester's hidden button: currencies set or added, every
// collection item, every place built or raised, night or morning, visitors, cats re-typed and the
// save deleted. The long commands run over frames, and the guarded ones wait while one runs.
class UI_Master : public Component {
public:
    static constexpr const char* TemplatePath = "UI/set_master";
    static constexpr float CamStep = 0.2f;
    static constexpr int FullGem = 90000, FullCoin = 90000, FullPlayPoint = 90000, Butterflies = 1000;
    static constexpr int ChangeTickets = 5, EventItems = 200, EquipTop = 10;
    static constexpr int HiddenLayer = 13;
    static constexpr int SecondsADay = 86400;

    Ref<GameObject> set_input, bt_AdsView, set_UserId, bt_quit, userId_Input;
    Ref<Label> AdsViewCount, lb_mainCamSize, lb_extraCamSize, lb_catType, warning_Label;
    Ref<UI_Tabs> tabs;
    MB_FIELDS(UI_Master, MB_FIELD(set_input), MB_FIELD(bt_AdsView), MB_FIELD(set_UserId), MB_FIELD(bt_quit),
              MB_FIELD(userId_Input), MB_FIELD(AdsViewCount), MB_FIELD(lb_mainCamSize),
              MB_FIELD(lb_extraCamSize), MB_FIELD(lb_catType), MB_FIELD(warning_Label), MB_FIELD(tabs))

    int inputType = 0;
    bool isAdd = false;
    bool working = false;
    float camMainSize = 1;
    float camExtraSize = 0.4f;
    int catType = -1;
    bool hideCat = false;
    int getUserMode = 0;

    bool ValidCheck() const;
    void Working(bool on);

    // Currencies
    void GetExtraGold();
    void GetExtraEnergy();
    void ResetGold() {
        Gated([this] { ShowInput(0, false); });
    }
    void InputGold() {
        Gated([this] { ShowInput(0, true); });
    }
    void ResetEnergy() {
        Gated([this] { ShowInput(1, false); });
    }
    void InputEnergy() {
        Gated([this] { ShowInput(1, true); });
    }
    void ShowInput(int moneyType, bool add);
    void GetInputAmount();
    void CloseInput();
    void SetFullGold();
    void SetFullEnergy();
    void SetFullGem();
    void SetFullCoin();
    void SetFullPlayPoint();
    void Butterfly();
    void AddChangeTicket();
    // Collections
    void EquipUpgradeAll();
    void EquipInit();
    void AllEquip();
    void GetExtraFish();
    void GetPudding();
    void ResetAllFurniture();
    void AllEventPlace();
    void AllLamp();
    void AllTheme();
    void AllSpecialGuest();
    void AllSkin();
    void AddEventItem();
    void AddEventItemCatPresent();
    // Work places and recipes
    void UpgradeBuild();
    void UpgradeRecipe();
    void BuildAll();
    void AllWorkKeep();
    void AllData();
    // Records only, taking effect when the stage next loads.
    void AllWorkData(bool duplication);
    void AddForceWorkData(const Entity_Work::Param& row);
    void SetAllProp(bool maxStorage);
    void ArrangeObjectData(int floor, PropType type);
    // World and HUD
    void SetNight();
    void SetRain();
    void ShowBalloon();
    void ShowButterfly();
    void ForceUnitGift();
    void HideCat();
    // Cat types
    void ShowCatType();
    void NextCatType();
    void PrevCatType();
    void SetCatType();
    // Save
    void DeleteData();
    void BackUpSave() {}
    void RollBackSave() {}
    // Panel housekeeping
    void Quit();
    void OnTab();
    void SetTabImage();
    void PlusMainCamSize();
    void MinusMainCamSize();
    void PlusExtraCamSize();
    void MinusExtraCamSize();
    void ShowMainCamSize();
    void ShowExtraCamSize();
    void ShowAdsViewCount();
    void SetFakeAdsView();
    void SetAdsButton();
    void ShowWarning(const std::string& message);
    void SetUserDataUI();
    void NoEffect() {}

    // The size figure a label shows: 100 less five times the size, its fraction dropped.
    static int CamSizeFigure(float size);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    void Gated(F command) {
        if (ValidCheck()) command();
    }
    static Routine FishRoutine(Ref<UI_Master> panel);
    static Routine BuildRoutine(Ref<UI_Master> panel);
    static Routine RecipeRoutine(Ref<UI_Master> panel);
    static Routine UpgradeRoutine(Ref<UI_Master> panel);
    void AllTowerFloors();
    static void AfterSceneReset();
};

} // namespace mb
