/*
 * Brings the forest stage up, keeps its per-frame duties and takes it down again. Awake registers
 * the stage as current, port and clock host, loads the game data, then builds the town from it and
 * adds weather, night and creatures. OnDestroy withdraws the port and the current pointer.
 */
#include "stage/Spawn.h"

#include "cats/UnitFactory.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Stats.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/SceneFlow.h"
#include "state/CloudData.h"
#include "state/DataManager.h"

namespace mb {
namespace {
const RegisterComponent<Spawn> registration("Spawn");
constexpr int FirstWorkRow = 0;
} // namespace

void Spawn::Awake() {
    SpawnRoot::Awake();
    current_ = this;
    StagePort::Attach(this);
    SetClockHost(this);
    SceneFlow::Instance().InitScene();
    CloudData::LoadGameData();
    // The volumes are the loaded town's.
    SetMusicHost(gameObject());
    unitFactory = Ref<UnitFactory>(gameObject().AddComponent<UnitFactory>());
    if (GameObject* sparkle = gameObject().FindDeep("pt_upgrade"))
        pt_upgrade = Ref<ParticleSystem>(sparkle->GetComponent<ParticleSystem>());
    // Set before BuildStage so that cats spawned while the town is built are bound too. It looks
    // the stage up through current_, as do the counters below, and does nothing once that is null.
    unitFactory->onUnitSpawned = [](const std::shared_ptr<Unit>& unit) {
        if (current_) current_->BindListener(unit);
    };
    Stats::SetCounter("works", [] { return current_ ? long(current_->works.size()) : 0L; });
    Stats::SetCounter("cats", [] {
        return current_ && current_->unitFactory ? long(current_->unitFactory->units.size()) : 0L;
    });
    InitGridPool();
    BuildStage();
    FindWeatherEffects();
    FindNightEffects();
    OpenStage();
    MakeBalloon();
    SpawnBird();
}

void Spawn::LateUpdate() {
    DataManager::Instance().SaveActionFrame(true);
    FollowCat();
}

void Spawn::OnDestroy() {
    StagePort::Detach(this);
    RemoveNavMesh();
    // Works() hands out shared pointers, so a work can outlive the stage; it must not keep its
    // cat.
    for (const std::shared_ptr<Work>& work : works)
        work->_unit = nullptr;
    // A newer stage may already have taken the pointer, and then it stays.
    if (current_ == this) current_ = nullptr;
    SpawnRoot::OnDestroy();
}

bool Spawn::IsSleepMode() const {
    return HasClockHost() && WorldClock::IsSleepMode();
}

void Spawn::BuildStage() {
    DataManager& dm = DataManager::Instance();
    LoadColorMap();
    // A stage opened before any slot was read still begins a town: the first work of the sheet at
    // the field's centre, as a new slot would hold.
    if (dm.GetWorkDataAll().empty())
        if (const Entity_Work::Param* row = dm.GetWorkAsset(FirstWorkRow)) dm.AddWorkData(*row, 1, 0, 0);
    SetWorkAll();
    SetFieldAll(false);
    SetTrees();
    RefreshNavMesh();
}

} // namespace mb
