/*
 * Keeps a row of dish icons for the food shelf and sells the dishes, by a tap or by a timed sale
 * once the shelf holds more than the row. A finished dish enters through AddFoodIcon and, when it
 * comes from a work, its icon stays shrunk to nothing until a flying copy reaches it. The icons
 * list, saleIndex and the flight count are shared by all these paths, and removing an icon shifts
 * the places behind it. The pools have to be set up first, as without the icon pool no icon is
 * added.
 */
#include "ui/hud/StageFoodIcons.h"

#include "economy/FlowPort.h"
#include "economy/FoodMarket.h"
#include "economy/Work.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/defMoneyType.h"
#include "state/DataManager.h"
#include "state/PlayerState.h"
#include "ui/hud/MoveTargetPos_Update.h"
#include "ui/hud/UIFollowTarget.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// The children of a food icon, in their order in the template.
enum IconChild { FoodPicture = 0, Plate = 1, Price = 2, SaleTag = 3, CriticalMark = 4 };
// The mole's parts: its body (the mole and its paw) and the dish it carries (picture and plate).
enum MoleChild { MoleBody = 0, MoleDish = 1 };
enum MoleBodyChild { MoleFigure = 0, MolePaw = 1 };
// A dish whose plate is left empty is carried as a bowl.
constexpr const char* EmptyPlate = "empty";
constexpr const char* CarriedPlate = "dish1";
constexpr int GoldText = 1;
constexpr const char* EventDishPicture = "soup0";
constexpr const char* EventDishPlate = "dish0";
// The season-event dish is worth one of the season's own currency.
constexpr int EventDishWorth = 1;

// Dishes that come faster than the surplus goes wait on the place after the row's last, over each
// other, rather than beyond the screen's edge.
Vec3 RowPosition(int position) {
    // Places 0 to RowLength each have their own x. Were RowLength 8, places 8, 9 and 10 would all
    // stand at 8 * IconSpacing.
    return {StageFoodIcons::IconSpacing * float(std::min(position, StageFoodIcons::RowLength)), 0, 0};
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

// Turns a plain reference into the shelf's own shared pointer by comparing addresses, so an equal
// copy of a dish is not found and gives null.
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
    // The pointer leads into the icons vector, so it must not be used after an icon is added or
    // removed.
    for (Icon& icon : icons)
        if (icon.object.TryGet() == &object) return &icon;
    return nullptr;
}

void StageFoodIcons::SetFoodIcon() {
    // Waiting sales are settled while their icons still exist. The icons then go from the back, so
    // no other icon has to slide, and the new row is built from a copy of the shelf's list.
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
    // The dishes are gathered first because FinishSale can erase from icons, which would break a
    // loop over them. Each routine is stopped so that its dish is not sold a second time when the
    // wait ends.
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

void StageFoodIcons::InitFoodIcons() {
    GameObject* og = icon_food_og.TryGet();
    if (!og) {
        Faults::Report("HUD", "icon_food_og", "the dish icon is missing from the layout");
        return;
    }
    pool_foodIcon.emplace(*og, set_food.TryGet());
}

void StageFoodIcons::InitFlightPool(GameObject& holder) {
    if (GameObject* og = pt_food_og.TryGet()) pool_foodParticle.emplace(*og, &holder);
}

void StageFoodIcons::InitMolePool() {
    if (GameObject* og = mole_og.TryGet()) pool_mole.emplace(*og, set_food.TryGet());
}

GameObject* StageFoodIcons::TakeIcon() {
    if (!pool_foodIcon) return nullptr;
    GameObject* icon = pool_foodIcon->GetTransFromCache();
    // A new copy learns to sell its dish; a returned one still knows.
    if (auto* button = icon ? icon->GetComponent<Button>() : nullptr)
        if (button->onClick.Empty()) button->onClick.Add([this] { OnClickFoodIcon(); });
    return icon;
}

void StageFoodIcons::ShowDish(GameObject& icon, const FoodData& food) {
    std::string picture, plate, price;
    if (food._assetIndex == FoodMarket::EventItem) {
        // While a season runs its dish is the season's own picture, which brings its plate along.
        const DataManager& dm = DataManager::Instance();
        const bool running = dm.IsSeasonEventActive() && !dm.seasonEventName.empty();
        picture = running ? dm.seasonEventName : EventDishPicture;
        plate = running ? EmptyPlate : EventDishPlate;
        price = NumberTexts::Instance().GetMoneyCost(defMoneyType::EVENT, EventDishWorth);
    } else {
        const Entity_Food::Param* row = AssetManager::Instance().asset_food.list.Find(food._assetIndex);
        picture = row ? row->resName : EventDishPicture;
        // A sheet row of type 3 gives the plate "dish3".
        plate = row ? "dish" + std::to_string(row->type) : EventDishPlate;
        price = NumberTexts::Instance().GetStringNumber(food._price, GoldText);
    }
    SetChildSprite(icon, FoodPicture, picture);
    SetChildSprite(icon, Plate, plate);
    if (auto* label = ChildComponent<Label>(icon, Price)) label->SetText(price);
    // A pooled icon may come back with its parts hidden by SendMole or its sale tag showing, so
    // each part is set again here.
    for (int child : {FoodPicture, Plate, Price})
        ShowChild(icon, child, true);
    ShowChild(icon, SaleTag, false);
    ShowChild(icon, CriticalMark, food._critical);
    if (GameObject* mark = icon.TryGetChild(CriticalMark)) {
        SetChildSprite(*mark, 0, picture);
        if (GameObject* bright = mark->TryGetChild(0)) SetChildSprite(*bright, 0, plate);
    }
}

void StageFoodIcons::AddFoodIcon(const std::shared_ptr<FoodData>& food, const std::shared_ptr<Work>& work) {
    if (!food) return;
    const bool eventDish = food->_assetIndex == FoodMarket::EventItem;
    // A dish with no row in the food sheet has nothing to show.
    if (!eventDish && !AssetManager::Instance().asset_food.list.Find(food->_assetIndex)) return;
    GameObject* object = TakeIcon();
    if (!object) return;
    // Added before it is placed, so IconCount() - 1 below is the new icon's own place. Position
    // and slide target are both set, or a reused icon would slide in from its former place.
    icons.push_back({object, food, false, {}, {}});
    ShowDish(*object, *food);
    object->SetLocalPosition(RowPosition(IconCount() - 1));
    if (auto* slide = object->GetComponent<MoveTargetPos_Update>())
        slide->SetTargetPos(RowPosition(IconCount() - 1));
    if (work && work->_targetObj) {
        // The icon shows once the dish has flown to it.
        object->SetLocalScale({0, 0, 1});
        ShowChild(*object, CriticalMark, false);
        // Raised as soon as the delivery is started, so the half second before take-off already
        // counts as a flight.
        ++flights;
        Routines::Start(routineOwner, ShowFoodDeliverParticle(work, object, food->_critical));
    } else {
        object->SetLocalScale({1, 1, 1});
    }
    if (PlayerState::Instance().mGameData.ltFoodData.size() > size_t(RowLength)) ScheduleSale();
}

void StageFoodIcons::ScheduleSale() {
    // saleIndex is the place of the last icon under sale, -1 when there is none, so sales are
    // taken from the left. With icons 0 and 1 waiting it is 1; when the first is sold and removed
    // it drops to 0, where the second now stands, and the next sale takes place 1. If no icon is
    // left to take, the step is undone.
    ++saleIndex;
    if (saleIndex >= IconCount()) {
        --saleIndex;
        return;
    }
    Icon& icon = icons[size_t(saleIndex)];
    icon.waitingSale = true;
    GameObject& object = *icon.object.Get();
    if (!moleSell) {
        // The reduced price is written into the dish itself, not just onto the tag.
        icon.food->_price = icon.food->_price * Singleton<BALANCE>::Instance().SaleFactor;
        if (GameObject* tag = object.TryGetChild(SaleTag)) {
            if (auto* label = ChildComponent<Label>(*tag, 0))
                label->SetText(NumberTexts::Instance().GetStringNumber(icon.food->_price, GoldText));
            tag->SetActive(true);
        }
    }
    if (moleSell) SendMole(icon);
    icon.sale = Routines::Start(routineOwner, AutoSale(icon.food));
}

Routine StageFoodIcons::AutoSale(std::shared_ptr<FoodData> food) {
    // The routine holds the dish rather than its icon, since the icons vector may move or shrink
    // during the wait; FinishSale finds the icon again by its dish.
    co_await WaitSeconds{SaleShowSeconds};
    FinishSale(food);
}

// The mole stands in the icon's place holding its dish; the icon's own dish and price step aside.
void StageFoodIcons::SendMole(Icon& icon) {
    GameObject& object = *icon.object.Get();
    GameObject* mole = pool_mole ? pool_mole->GetTransFromCache() : nullptr;
    if (!mole) return;
    mole->SetParent(&object, false);
    mole->SetLocalPosition(Vec3(0));
    mole->SetLocalScale({1, 1, 1});
    const auto spriteOf = [&](int child) {
        auto* sprite = ChildComponent<Sprite>(object, child);
        return sprite ? sprite->sprite : std::string();
    };
    // Both names are read before the parts are hidden. For the plate "dish3" the mole becomes
    // "mole_dish3" and its paw "molehand_dish3"; for "empty" they use "dish1", while the carried
    // dish keeps its empty plate.
    const std::string picture = spriteOf(FoodPicture), plate = spriteOf(Plate);
    const std::string held = plate == EmptyPlate ? CarriedPlate : plate;
    for (int child : {FoodPicture, Plate, Price, CriticalMark})
        ShowChild(object, child, false);
    if (GameObject* body = mole->TryGetChild(MoleBody)) {
        SetChildSprite(*body, MoleFigure, "mole_" + held);
        SetChildSprite(*body, MolePaw, "molehand_" + held);
    }
    if (GameObject* dish = mole->TryGetChild(MoleDish)) {
        SetChildSprite(*dish, FoodPicture, picture);
        SetChildSprite(*dish, Plate, plate);
    }
    mole->SetActive(true);
    icon.mole = mole;
}

void StageFoodIcons::ReturnMole(Icon& icon) {
    // The field is cleared first, so a second call finds nothing to return. The mole is moved back
    // under set_food because the icon it stood in may go to its own pool and serve another dish.
    GameObject* mole = icon.mole.TryGet();
    icon.mole = {};
    if (!mole) return;
    pool_mole->ReturnCache(mole);
    mole->SetParent(set_food.TryGet(), false);
}

// Without the mole the dish goes at the reduced price and is no sale by the player; the mole
// sells at the full price and counts as one.
void StageFoodIcons::FinishSale(const std::shared_ptr<FoodData>& food) {
    const bool inStage = FlowPort::Current().IsStageScene();
    const int sold = FoodMarket::Instance().SellFood(food, moleSell);
    --saleIndex;
    for (Icon& icon : icons)
        if (icon.food == food) {
            // Outside the stage scene the dish is still sold and the mark cleared, but the icon
            // and its mole are left as they are.
            icon.waitingSale = false;
            if (inStage) ReturnMole(icon);
            GameObject* object = icon.object.TryGet();
            if (sold >= 1 && inStage && object) {
                // The place is read before the icon goes back to the pool. RemoveFoodIcon erases
                // from the vector being looped over, so icon is dead after it and the break below
                // is needed.
                const Vec3 stood = object->position();
                RemoveFoodIcon(*object);
                if (UI_Stage* hud = UI_Stage::Instance())
                    hud->ShowMoneyParticle(stood, defMoneyType::GOLD, false, SoldBurstRate);
            }
            break;
        }
}

void StageFoodIcons::OnClickFoodIcon() {
    Button* pressed = Button::current();
    Icon* icon = pressed ? FindIcon(pressed->gameObject()) : nullptr;
    // An icon whose automatic sale is under way is no longer the player's to sell.
    if (!icon || icon->waitingSale) return;
    // The copy keeps the dish alive through the sale, whatever the shelf and the icon let go of.
    const std::shared_ptr<FoodData> food = icon->food;
    const int sold = FoodMarket::Instance().SellFood(food, true);
    RemoveFoodIcon(pressed->gameObject());
    if (sold >= 1)
        if (UI_Stage* hud = UI_Stage::Instance()) hud->CheckDoubleSpeedUI();
}

void StageFoodIcons::RemoveFoodIcon(GameObject& object) {
    auto at = std::find_if(icons.begin(), icons.end(),
                           [&](const Icon& icon) { return icon.object.TryGet() == &object; });
    if (at == icons.end()) return;
    if (pool_foodIcon) pool_foodIcon->ReturnCache(&object);
    icons.erase(at);
    // The others slide left to their new places by themselves.
    for (int i = 0; i < IconCount(); ++i)
        if (GameObject* icon = icons[size_t(i)].object.TryGet())
            if (auto* slide = icon->GetComponent<MoveTargetPos_Update>()) slide->SetTargetPos(RowPosition(i));
}

void StageFoodIcons::LayOut() {
    for (int i = 0; i < IconCount(); ++i)
        if (GameObject* object = icons[size_t(i)].object.TryGet()) {
            // Sets the position as well as the target, so the icons jump to their places at once;
            // RemoveFoodIcon sets only the target and lets them slide.
            object->SetLocalPosition(RowPosition(i));
            if (auto* slide = object->GetComponent<MoveTargetPos_Update>())
                slide->SetTargetPos(RowPosition(i));
        }
}

void StageFoodIcons::ResetFoodIcon() {
    LayOut();
}

GameObject* StageFoodIcons::TakeFlight() {
    return pool_foodParticle ? pool_foodParticle->GetTransFromCache() : nullptr;
}

// The dish leaves the work place half a second after the cat sets it down.
Routine StageFoodIcons::ShowFoodDeliverParticle(std::shared_ptr<Work> work, Ref<GameObject> icon,
                                                bool critical) {
    // The HUD, the work's object and the icon can all go during this wait, so they are looked up
    // after it; the shared pointer keeps the work itself alive.
    co_await WaitSeconds{FlightDelay};
    UI_Stage* hud = UI_Stage::Instance();
    GameObject* target = work->_targetObj.TryGet();
    if (!hud || !target || !icon) {
        if (hud) --hud->flights;
        // A flight that cannot start must still bring the icon back to full size, or the dish
        // would hold an unseen place in the row.
        if (GameObject* shown = icon.TryGet()) shown->SetLocalScale({1, 1, 1});
        co_return;
    }
    if (GameObject* dish = target->TryGetChild(1)) dish->SetActive(false);
    if (GameObject* steam = target->TryGetChild(2))
        if (auto* particles = steam->GetComponent<ParticleSystem>()) particles->Stop();
    GameObject* flight = hud->TakeFlight();
    if (!flight) {
        --hud->flights;
        icon->SetLocalScale({1, 1, 1});
        co_return;
    }
    const Vec2 from = UIFollowTarget::WorldToCanvas(target->position()).value_or(Vec2{0, 0});
    flight->SetPosition({from.x, from.y, 0});
    // The flying copy has its picture and plate at the same child places as the icon, so the
    // sprites are copied place by place.
    for (int child : {FoodPicture, Plate})
        if (auto* shown = ChildComponent<Sprite>(*icon, child))
            if (auto* copy = ChildComponent<Sprite>(*flight, child)) copy->SetSprite(shown->sprite);
    hud->StartCoroutine(FlyToIcon(flight, icon, critical), "UI_Stage.FoodFlight");
}

// Drifts up and aside at first, then is pulled ever harder to its icon as the time runs out.
Routine StageFoodIcons::FlyToIcon(Ref<GameObject> flight, Ref<GameObject> icon, bool critical) {
    const Vec3 drift{Random::Range(-1.0f, 1.0f), FlightRise, 0};
    float left = FlightSeconds;
    const Camera* camera = Camera::main();
    const float size = camera ? camera->orthographicSize : 1;
    // Divided by the camera's size, so the copy starts smaller when the view is wider; without a
    // camera the size counts as 1.
    flight->SetLocalScale(Vec3(FlightScale / size));
    while (true) {
        const float dt = Time::deltaTime();
        left = std::max(left - dt, 0.0f);
        // A flight whose icon went is given back all the same.
        if (!icon) {
            if (UI_Stage* hud = UI_Stage::Instance(); hud && hud->pool_foodParticle)
                hud->pool_foodParticle->ReturnCache(flight.TryGet());
            co_return;
        }
        // Landing as soon as less than a frame is left also keeps the division below sound: past
        // this point left is at least dt, and a left of zero with time passing has already ended
        // here.
        if (left < dt) {
            UI_Stage* hud = UI_Stage::Instance();
            if (hud) hud->Landed(*icon, *flight, critical);
            co_return;
        }
        const Vec3 gap = icon->position() - flight->position();
        // The drift fades with left while the pull grows as it shrinks: over a gap of 100 the pull
        // is 200 a second with 0.5 seconds left and 1000 with 0.1. As dt / left is at most 1, the
        // pull alone does not carry the copy past the icon.
        flight->SetPosition(flight->position() + (drift * left + gap / left) * dt);
        const Vec3 scale = flight->localScale();
        flight->SetLocalScale(scale + (Vec3(FlightEndScale) - scale) * std::min(dt, 1.0f));
        co_await WaitFrame{};
    }
}

void StageFoodIcons::Landed(GameObject& icon, GameObject& flight, bool critical) {
    // Undoes what AddFoodIcon did for the flight: the icon returns to full size, and a critical
    // dish gets the mark that was held back until now.
    icon.SetLocalScale({1, 1, 1});
    if (critical) ShowChild(icon, CriticalMark, true);
    if (pool_foodParticle) pool_foodParticle->ReturnCache(&flight);
    --flights;
    if (UI_Stage* hud = UI_Stage::Instance()) hud->CheckDoubleSpeedUI();
}

} // namespace mb
