#include "tower/SpawnTower.h"

#include "cats/SampleMotion.h"
#include "cats/UnitFactory.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Lighting.h"
#include "flow/SceneFlow.h"
#include "state/CloudData.h"
#include "state/DataManager.h"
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

} // namespace mb
