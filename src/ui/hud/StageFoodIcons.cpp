#include "ui/hud/StageFoodIcons.h"

#include "economy/FlowPort.h"
#include "economy/FoodMarket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "state/PlayerState.h"

#include <algorithm>

namespace mb {
namespace {

// The children of a food icon, in their order in the template.
enum IconChild { FoodPicture = 0, Plate = 1, Price = 2, SaleTag = 3, CriticalMark = 4 };
constexpr int GoldText = 1;
constexpr const char* EventDishPicture = "soup0";
constexpr const char* EventDishPlate = "dish0";

Vec3 RowPosition(int position) {
    return {StageFoodIcons::IconSpacing * float(position), 0, 0};
}

template <class T>
T* ChildComponent(GameObject& icon, int child) {
    GameObject* at = icon.TryGetChild(child);
    return at ? at->GetComponent<T>() : nullptr;
}

void SetChildSprite(GameObject& icon, int child, const std::string& name) {
    if (auto* sprite = ChildComponent<Sprite>(icon, child)) sprite->SetSprite(name);
}

void ShowChild(GameObject& icon, int child, bool on) {
    if (GameObject* at = icon.TryGetChild(child)) at->SetActive(on);
}

} // namespace

std::shared_ptr<FoodData> StageFoodIcons::OnShelf(const FoodData& food) {
    for (const auto& held : PlayerState::Instance().mGameData.ltFoodData)
        if (held.get() == &food) return held;
    return nullptr;
}

GameObject* StageFoodIcons::IconAt(int position) const {
    if (position < 0 || position >= IconCount()) return nullptr;
    return icons[size_t(position)].object.TryGet();
}

StageFoodIcons::Icon* StageFoodIcons::FindIcon(const GameObject& object) {
    for (Icon& icon : icons)
        if (icon.object.TryGet() == &object) return &icon;
    return nullptr;
}

void StageFoodIcons::SetFoodIcon() {
    FinishWaitingSales();
    while (!icons.empty())
        RemoveFoodIcon(*icons.back().object.Get());
    const auto shelf = PlayerState::Instance().mGameData.ltFoodData;
    const size_t shown = std::min(shelf.size(), size_t(RowLength));
    for (size_t i = 0; i < shown; ++i)
        AddFoodIcon(shelf[i]);
}

// A rebuild would hand the waiting sales' icons to other dishes, so those sales end first.
void StageFoodIcons::FinishWaitingSales() {
    std::vector<std::shared_ptr<FoodData>> waiting;
    for (Icon& icon : icons)
        if (icon.waitingSale) {
            Routines::Stop(icon.sale);
            waiting.push_back(icon.food);
        }
    for (const auto& food : waiting)
        FinishSale(food);
    saleIndex = -1;
}

GameObject* StageFoodIcons::TakeIcon() {
    while (!spare.empty()) {
        Ref<GameObject> reused = spare.back();
        spare.pop_back();
        if (GameObject* object = reused.TryGet()) {
            object->SetActive(true);
            return object;
        }
    }
    GameObject* created = Templates::Instantiate(IconTemplate, set_food.Get());
    if (!created) return nullptr;
    if (auto* button = created->GetComponent<Button>()) button->onClick.Add([this] { OnClickFoodIcon(); });
    return created;
}

void StageFoodIcons::ShowDish(GameObject& icon, const FoodData& food) {
    const Entity_Food::Param* row = AssetManager::Instance().asset_food.list.Find(food._assetIndex);
    std::string picture = row ? row->resName : EventDishPicture;
    std::string plate = row ? "dish" + std::to_string(row->type) : EventDishPlate;
    // PENDING(Season events): the season-event dish shows the running season's picture on "empty".
    SetChildSprite(icon, FoodPicture, picture);
    SetChildSprite(icon, Plate, plate);
    if (auto* price = ChildComponent<Label>(icon, Price))
        price->SetText(NumberTexts::Instance().GetStringNumber(food._price, GoldText));
    for (int child : {FoodPicture, Plate, Price})
        ShowChild(icon, child, true);
    ShowChild(icon, SaleTag, false);
    ShowChild(icon, CriticalMark, food._critical);
    if (GameObject* mark = icon.TryGetChild(CriticalMark)) {
        SetChildSprite(*mark, 0, picture);
        if (GameObject* bright = mark->TryGetChild(0)) SetChildSprite(*bright, 0, plate);
    }
}

void StageFoodIcons::AddFoodIcon(const std::shared_ptr<FoodData>& food) {
    if (!food) return;
    const bool eventDish = food->_assetIndex == FoodMarket::EventItem;
    // A dish with no row in the food sheet has nothing to show.
    if (!eventDish && !AssetManager::Instance().asset_food.list.Find(food->_assetIndex)) return;
    GameObject* object = TakeIcon();
    if (!object) return;
    icons.push_back({object, food, false, {}});
    ShowDish(*object, *food);
    object->SetLocalPosition(RowPosition(IconCount() - 1));
    object->SetLocalScale({1, 1, 1});
    if (PlayerState::Instance().mGameData.ltFoodData.size() > size_t(RowLength)) ScheduleSale();
}

void StageFoodIcons::ScheduleSale() {
    ++saleIndex;
    if (saleIndex >= IconCount()) {
        --saleIndex;
        return;
    }
    Icon& icon = icons[size_t(saleIndex)];
    icon.waitingSale = true;
    GameObject& object = *icon.object.Get();
    if (!moleSell) {
        icon.food->_price = icon.food->_price * Singleton<BALANCE>::Instance().SaleFactor;
        if (GameObject* tag = object.TryGetChild(SaleTag)) {
            if (auto* label = ChildComponent<Label>(*tag, 0))
                label->SetText(NumberTexts::Instance().GetStringNumber(icon.food->_price, GoldText));
            tag->SetActive(true);
        }
    }
    // PENDING(Mole seller): the mole carries the dish off in the icon's place while it waits.
    icon.sale = Routines::Start(routineOwner, AutoSale(icon.food));
}

Routine StageFoodIcons::AutoSale(std::shared_ptr<FoodData> food) {
    co_await WaitSeconds{SaleShowSeconds};
    FinishSale(food);
}

// Without the mole the dish goes at the reduced price and is no sale by the player; the mole
// sells at the full price and counts as one.
void StageFoodIcons::FinishSale(const std::shared_ptr<FoodData>& food) {
    const bool inStage = FlowPort::Current().IsStageScene();
    const int sold = FoodMarket::Instance().SellFood(food, moleSell);
    --saleIndex;
    for (Icon& icon : icons)
        if (icon.food == food) {
            icon.waitingSale = false;
            if (sold >= 1 && inStage) RemoveFoodIcon(*icon.object.Get());
            break;
        }
    // PENDING(Money effects): a gold burst plays where the sold icon stood.
}

void StageFoodIcons::OnClickFoodIcon() {
    Button* pressed = Button::current();
    Icon* icon = pressed ? FindIcon(pressed->gameObject()) : nullptr;
    // An icon whose automatic sale is under way is no longer the player's to sell.
    if (!icon || icon->waitingSale) return;
    const std::shared_ptr<FoodData> food = icon->food;
    FoodMarket::Instance().SellFood(food, true);
    RemoveFoodIcon(pressed->gameObject());
    // PENDING(Speed-up button): CheckDoubleSpeedUI after a sale that paid.
}

void StageFoodIcons::RemoveFoodIcon(GameObject& object) {
    auto at = std::find_if(icons.begin(), icons.end(),
                           [&](const Icon& icon) { return icon.object.TryGet() == &object; });
    if (at == icons.end()) return;
    object.SetActive(false);
    spare.push_back(at->object);
    icons.erase(at);
    // PENDING(Sliding icons): the others slide to their new places rather than jump.
    LayOut();
}

void StageFoodIcons::LayOut() {
    for (int i = 0; i < IconCount(); ++i)
        if (GameObject* object = icons[size_t(i)].object.TryGet()) object->SetLocalPosition(RowPosition(i));
}

void StageFoodIcons::ResetFoodIcon() {
    LayOut();
}

} // namespace mb
