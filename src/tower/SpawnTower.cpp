#include "tower/SpawnTower.h"

#include "cats/CatEquipment.h"
#include "cats/SampleMotion.h"
#include "cats/UnitFactory.h"
#include "collections/Units.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Lighting.h"
#include "flow/SceneFlow.h"
#include "stage/pets/Pet_Ground.h"
#include "state/CloudData.h"
#include "state/DataManager.h"
#include "tower/Tower_Manager.h"
#include "ui/hud/UI_MainRoot.h"

namespace mb {
namespace {
const RegisterComponent<SpawnTower> registration("SpawnTower");
} // namespace

void SpawnTower::Awake() {
    SpawnRoot::Awake();
    if (!instance_) instance_ = this;
    SceneFlow::Instance().InitScene();
    CloudData::LoadGameData();
    unitFactory = Ref<UnitFactory>(gameObject().AddComponent<UnitFactory>());
    ApplyDaylight();
}

void SpawnTower::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    SpawnRoot::OnDestroy();
}

// Night in the tower is the forest's night at the hour the tower was entered.
void SpawnTower::ApplyDaylight() {
    Lighting::SetAmbient(Color::White());
    Lighting::SetNight(DataManager::Instance().IsNight() ? 1.0f : 0.0f);
}

void SpawnTower::Start() {
    const auto& cats = DataManager::Instance().mGameData.ltUnitData;
    if (!cats.empty() && unitFactory) {
        dummyUnit = std::make_shared<Unit>();
        unitFactory->Set_CatTowerDummyUnit(cats.front(), dummyUnit);
        if (GameObject* body = dummyUnit->_body.TryGet()) body->SetParent(&gameObject(), true);
    }
    ReadySampleCat();
    if (UI_MainRoot* hud = UI_MainRoot::Instance()) hud->SetSampleCat(sampleBody_Cat);
    if (CachedCount() == 0 && dummyUnit)
        capture_ = StartCoroutine(CapturePortraits(this), "SpawnTower.Portraits");
    else
        portraitsDone_ = true;
}

Routine SpawnTower::CapturePortraits(Ref<SpawnTower> owner) {
    const auto cats = DataManager::Instance().mGameData.ltUnitData;
    for (const std::shared_ptr<UnitData>& cat : cats) {
        if (!owner || !owner->dummyUnit || !owner->unitFactory) co_return;
        SpawnTower& self = *owner;
        self.unitFactory->Set_CatTowerDummyUnit(cat, self.dummyUnit);
        self.RefreshSampleCat(*self.dummyUnit, false, true);
        if (self.portraitBody_Cat._motionScript) self.portraitBody_Cat._motionScript->PortraitMotion();
        co_await WaitFrame{};
        if (!owner) co_return;
        owner->SetPortraitRender(cat->_index, false);
        if (GameObject* acce = owner->dummyUnit->_acceTrans.TryGet()) GameObject::Destroy(acce);
        if (GameObject* pet = owner->dummyUnit->_petTrans.TryGet()) GameObject::Destroy(pet);
    }
    if (!owner) co_return;
    if (owner->dummyUnit)
        if (GameObject* body = owner->dummyUnit->_body.TryGet()) GameObject::Destroy(body);
    owner->portraitsDone_ = true;
}

std::shared_ptr<Unit> SpawnTower::TowerCat(int index) {
    Tower_Manager* manager = Tower_Manager::Instance();
    if (!manager || !manager->T_Units.Units) return nullptr;
    for (const std::shared_ptr<Tower_Unit>& cat : *manager->T_Units.Units)
        if (cat->_data && cat->_data->_index == index && cat->_data->_catTowerFloor == manager->CurrentLayer)
            return cat;
    return nullptr;
}

GameObject* SpawnTower::SetSampleBodyTransform(Vec3 pos, Quat rot, bool animOn, int childRot, bool worldPos) {
    GameObject* shown = SpawnRoot::SetSampleBodyTransform(pos, rot, animOn, childRot, worldPos);
    if (lastUnitIndex == -1) ChooseSampleCat();
    return shown;
}

void SpawnTower::ChooseSampleCat() {
    std::vector<std::shared_ptr<Unit>> floor;
    if (Tower_Manager* manager = Tower_Manager::Instance(); manager && manager->T_Units.Units)
        for (const std::shared_ptr<Tower_Unit>& cat : *manager->T_Units.Units)
            if (cat->_data && cat->_data->_catTowerFloor == manager->CurrentLayer) floor.push_back(cat);
    std::shared_ptr<Unit> chosen =
        floor.empty() ? dummyUnit : floor[size_t(Random::Range(0, int(floor.size())))];
    if (!chosen || !chosen->_data) return;
    // Chosen before the dressing, which may place the body again.
    lastUnitIndex = chosen->_data->_index;
    RefreshSampleCat(*chosen, true, true);
}

void SpawnTower::EquipChanged(Unit& unit, const Entity_Equip::Param& row) {
    // The stand-in's loose pieces stay with its body, far below the room.
    if (GameObject* body = unit._body.TryGet()) {
        if (GameObject* pet = unit._petTrans.TryGet()) {
            pet->SetPosition(body->position());
            if (Pet_Ground* walk = unit._petScript.TryGet()) walk->SetEnabled(false);
        }
        if (GameObject* acce = unit._acceTrans.TryGet()) acce->SetPosition(body->position());
    }
    if (!unit._data) return;
    std::shared_ptr<Unit> walking = TowerCat(unit._data->_index);
    if (walking && walking.get() != &unit) CatEquipment::SetAppearance(*walking, row, true);
}

void SpawnTower::BodyUnEquipped(Unit& unit) {
    if (!unit._data) return;
    std::shared_ptr<Unit> walking = TowerCat(unit._data->_index);
    if (walking && walking.get() != &unit) DressBare(*walking);
}

std::shared_ptr<Unit> SpawnTower::ScreenUnit(const Unit& unit) const {
    return &unit == dummyUnit.get() ? dummyUnit : SpawnRoot::ScreenUnit(unit);
}

std::shared_ptr<Unit> SpawnTower::PortraitSubject(int index) const {
    std::shared_ptr<UnitData> record = index >= UnitData::KittyId ? Units::Instance().GetKittyData(index)
                                                                  : Units::Instance().GetUnitData(index);
    if (!record) return nullptr;
    // Without a body: the dressing builds one for the picture alone and lets it go.
    auto unit = std::make_shared<Unit>();
    unit->_data = record;
    return unit;
}

} // namespace mb
