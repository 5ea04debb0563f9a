#include "ui/hud/UI_Stage.h"

#include "economy/Currencies.h"
#include "economy/Purchases.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "foundation/NumberTexts.h"
#include "foundation/defShopIndex.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_Stage> registration("UI_Stage");

// Counters show amounts with letter units and no currency word: their icon says which it is.
constexpr int NoCurrencyWord = 0;

Ref<UI_Stage> cached;

void ShowAmount(const Ref<Label>& counter, const BigNumber& amount) {
    if (Label* label = counter.TryGet())
        label->SetText(NumberTexts::Instance().GetStringNumber(amount, NoCurrencyWord));
}

} // namespace

UI_Stage* UI_Stage::Instance() {
    if (UI_Stage* alive = cached.TryGet()) return alive;
    UI_Stage* found = GameObject::FindObjectOfType<UI_Stage>();
    if (found) cached = found;
    return found;
}

void UI_Stage::Awake() {
    UI_MainRoot::Awake();
    routineOwner = GetId();
}

void UI_Stage::OnEnable() {
    HudPort::Attach(this);
    UI_Control::Instance().AnyOpenChanged().Add(this, &UI_Stage::OnAnyOpenChanged);
}

void UI_Stage::OnDisable() {
    UI_Control::Instance().AnyOpenChanged().Remove(this, &UI_Stage::OnAnyOpenChanged);
    HudPort::Detach(this);
}

void UI_Stage::Start() {
    CheckMoleSell();
    RefreshGoldUI(std::nullopt);
    RefreshEnergyUI(std::nullopt);
    UI_MainRoot::Start();
    SetFoodIcon();
}

void UI_Stage::OnAnyOpenChanged(bool anyOpen) {
    MainUIOff(anyOpen, false);
}

void UI_Stage::MainUIOff(bool off, bool topBarOff) {
    UI_MainRoot::MainUIOff(off, topBarOff);
    if (!off) ResetFoodIcon();
}

void UI_Stage::RefreshGoldUI(std::optional<Vec2>) {
    // PENDING(Money effects): coins fly to the counter from the pressed button's position.
    ShowAmount(num_gold, Currencies::Instance().GetGold());
}

void UI_Stage::RefreshEnergyUI(std::optional<Vec2>) {
    ShowAmount(num_energy, Currencies::Instance().GetEnergy());
}

void UI_Stage::RefreshGemUI(std::optional<Vec2>) {
    UI_MainRoot::RefreshGemUI();
}

void UI_Stage::AddFoodIcon(Work&, FoodData& food) {
    // PENDING(Delivery effect): the dish flies from its work place to the new icon.
    StageFoodIcons::AddFoodIcon(OnShelf(food));
}

void UI_Stage::CheckMoleSell() {
    moleSell = Purchases::Instance().IsAlreadyPurchase(defShopIndex::Mole) != nullptr;
}

} // namespace mb
