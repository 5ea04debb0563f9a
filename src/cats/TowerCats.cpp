/*
 * Builds tower cats through the factory that this class is a base of. The casts on `this` hold
 * just for an object that is a UnitFactory.
 */
#include "cats/TowerCats.h"

#include "cats/CatEquipment.h"
#include "cats/UnitFactory.h"
#include "engine/core/GameObject.h"
#include "state/DataManager.h"

namespace mb {
namespace {

void ParkBeside(GameObject* part, const GameObject& body, bool onlyLoose) {
    if (!part) return;
    // A loose part goes to the body; an accessory that has a parent keeps its place.
    if (!onlyLoose || !part->parent()) part->SetPosition(body.position());
    part->SetName(TowerCats::DummyPrefix + part->GetName());
}

} // namespace

void TowerCats::Set_CatTowerDummyUnit(const std::shared_ptr<UnitData>& data,
                                      const std::shared_ptr<Unit>& unit) {
    auto* factory = static_cast<UnitFactory*>(this);
    if (!unit || !data) return;
    unit->_data = data;
    CatEquipment::UnEquipAll(*unit);
    // Body only: no shadow, blinking or placing, but the equipment taken off above is loaded
    // again.
    factory->SpawnCat(unit, false, true, 1);
    GameObject* body = unit->_body.TryGet();
    if (!body) return;
    body->SetPosition({0, DummyDepth, 0});
    body->SetName(DummyName);
    ParkBeside(unit->_acceTrans.TryGet(), *body, true);
    ParkBeside(unit->_petTrans.TryGet(), *body, false);
}

void TowerCats::Set_CatTowerCats() {
    auto* factory = static_cast<UnitFactory*>(this);
    if (!factory->units.empty()) return;
    for (const std::shared_ptr<UnitData>& data : DataManager::Instance().mGameData.ltUnitData)
        factory->SetUnit(data);
}

} // namespace mb
