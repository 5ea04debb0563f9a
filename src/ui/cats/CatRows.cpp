/*
 * Links list rows to cats and spreads portrait drawing over frames. SetRowId stores the cat's
 * index on the row, and CatOf later climbs from a pressed object to that row and turns the id back
 * into a cat of the current UnitFactory. Portraits take another path: Queue stores requests, and
 * Run, started once for the list, works them off in order.
 */
#include "ui/cats/CatRows.h"

#include "cats/Portraits.h"
#include "cats/UnitFactory.h"
#include "economy/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/cats/CatNames.h"
#include "ui/framework/ButtonHelper.h"

#include <algorithm>

namespace mb {
namespace {

constexpr float HeartWidth = 50, HeartHeight = 48;

} // namespace

void CatRows::SetName(GameObject& row, int child, const Unit& cat) {
    GameObject* at = row.TryGetChild(child);
    Label* label = at ? at->GetComponentInChildren<Label>(true) : nullptr;
    if (label) label->SetText(CatNames::NameOrNone(cat._data ? cat._data->_name : std::string()));
}

void CatRows::SetRowId(GameObject& row, const Unit& cat) {
    ButtonHelper* id = row.GetComponent<ButtonHelper>();
    if (!id) id = row.AddComponent<ButtonHelper>();
    // A cat without data gets -1, so a reused row doesn't keep the id of its former cat.
    id->id = cat._data ? cat._data->_index : -1;
}

// The bar's width sets how many hearts show: level 3 gives 3 * 50 = 150.
void CatRows::ShowHeart(GameObject* group, const Unit& cat) {
    GameObject* bar = group ? group->TryGetChild(0) : nullptr;
    if (Sprite* hearts = bar ? bar->GetComponent<Sprite>() : nullptr)
        hearts->SetSize(float(cat._heartLevel) * HeartWidth, HeartHeight);
}

// Returns a copy of the list, empty when there is no factory, so callers can loop without
// checking.
std::vector<std::shared_ptr<Unit>> CatRows::Cats() {
    UnitFactory* factory = UnitFactory::Current();
    return factory ? factory->units : std::vector<std::shared_ptr<Unit>>{};
}

std::shared_ptr<Unit> CatRows::CatByIndex(int index) {
    for (const std::shared_ptr<Unit>& unit : Cats())
        if (unit->_data && unit->_data->_index == index) return unit;
    return nullptr;
}

// Skill icons carry a ButtonHelper as well, holding a skill number, hence the test that the name
// begins with RowName: from "skill2" inside "row5" the climb goes on to "row5".
std::shared_ptr<Unit> CatRows::CatOf(const GameObject* from) {
    // The row is the first object up from the button that carries an id.
    for (const GameObject* at = from; at; at = at->parent())
        if (const ButtonHelper* id = at->GetComponent<ButtonHelper>();
            id && at->GetName().rfind(RowName, 0) == 0)
            return CatByIndex(id->id);
    return nullptr;
}

void CatRows::Clear() {
    pending.clear();
    setting = false;
}

void CatRows::Queue(int index, TextureWidget* texture) {
    // Held as a Ref because the widget may be gone by the time its turn comes; the request then
    // does nothing.
    Ref<TextureWidget> target = texture;
    pending.push_back([index, target] {
        if (TextureWidget* widget = target.TryGet()) Portraits::Instance().GetPortrait(index, widget);
    });
}

Routine CatRows::Run(std::shared_ptr<CatRows> rows) {
    while (rows) {
        if (!rows->setting && !rows->pending.empty()) {
            // Taken off the queue before it runs, so a request that touches the queue can't
            // disturb itself.
            std::function<void()> request = std::move(rows->pending.front());
            rows->pending.pop_front();
            request();
            rows->setting = true;
        } else if (rows->setting) {
            // The frame after a request only clears the flag, so requests run on frames 0, 2, 4
            // and so on.
            rows->setting = false;
        }
        co_await WaitFrame{};
    }
}

} // namespace mb
