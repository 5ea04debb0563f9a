#include "stage/WorkRegistry.h"

#include "cats/SampleBodies.h"
#include "cats/UnitFactory.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/HudPort.h"
#include "economy/Production.h"
#include "economy/WorkTypes.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/TileAtlas.h"
#include "flow/GameManager.h"
#include "flow/StageNight.h"
#include "foundation/OrvetCoroutine.h"
#include "foundation/UnbiasedTime.h"
#include "stage/StageField.h"
#include "stage/living/KittyPlay.h"
#include "stage/living/Neighbours.h"
#include "state/DataManager.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

constexpr const char* TorchName = "handLight";

// A cat loaded from the save is somewhere in its run of cycles before a delivery.
constexpr int LoadedCyclesBelow = 5;
const WaitSeconds TimerStep{1};

// Rows whose place template is not named by their own index.
struct BorrowedPath {
    int assetIndex;
    const char* path;
};
constexpr BorrowedPath BorrowedPaths[] = {
    {107, "Places/place107_Dravell"}, {44, "Places/place11"}, {11, "Places/dravell_test"}};

// The particles a place's work events play, by the child that carries them; most works name theirs
// "pt", a few their own.
struct ParticleName {
    int assetIndex;
    const char* name;
};
constexpr ParticleName OwnParticles[] = {
    {42, "pt_knife"}, {52, "pt_start"}, {54, "pt_heart"}, {56, "pt_karaoke"}, {59, "pt_txt"}};
constexpr ParticleName ExtraParticles[] = {
    {49, "pt_extra"}, {57, "pt_cutapple"}, {59, "pt_ flow1"}, {60, "pt_star"}};
constexpr ParticleName SecondExtraParticles[] = {{59, "pt_ flow2"}};
constexpr const char* PlainParticle = "pt";

template <size_t N>
const char* NameOf(const ParticleName (&names)[N], int assetIndex, const char* otherwise) {
    for (const ParticleName& entry : names)
        if (entry.assetIndex == assetIndex) return entry.name;
    return otherwise;
}

Ref<ParticleSystem> ParticleOf(GameObject& place, const char* name) {
    GameObject* holder = name ? place.FindDeep(name) : nullptr;
    return Ref<ParticleSystem>(holder ? holder->GetComponent<ParticleSystem>() : nullptr);
}

GameObject* LoadPlace(int assetIndex) {
    return Templates::Instantiate(WorkRegistry::PlacePath(assetIndex));
}

bool NeedsCatForProducts(const Work& work) {
    return (work.Type() == WorkType::Cook || work.Type() == WorkType::Material) && work._asset->is_needUnit();
}

// A lamp hangs in the place's holder, its night light off until the night lights it.
void HangLamp(Work& work, GameObject& place) {
    GameObject* torch = place.FindDeep(TorchName);
    if (!torch) return;
    work._torch = Ref<GameObject>(torch);
    GameObject* holder = torch->TryGetChild(0);
    const std::string& lamp = StageNight::Instance().GetLampOg(true, work._data->EquipedLamp);
    if (!holder || lamp.empty()) return;
    GameObject* copy = Templates::Instantiate(lamp, holder);
    if (!copy) return;
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalEulerAngles(Vec3(0));
    if (GameObject* light = copy->TryGetChild(0)) light->SetActive(false);
}

} // namespace

void WorkRegistry::EquipSkinLamp(int lampType) {
    DataManager& dm = DataManager::Instance();
    for (const std::shared_ptr<WorkData>& record : dm.GetWorkDataAll()) {
        const Entity_Work::Param* row = record ? dm.GetWorkAsset(record->_assetIndex) : nullptr;
        if (row && row->HaveLamp()) record->EquipedLamp = lampType;
    }
    for (const std::shared_ptr<Work>& work : works) {
        GameObject* place = work ? work->_place.TryGet() : nullptr;
        GameObject* torch = work ? work->_torch.TryGet() : nullptr;
        if (!place || !torch) continue;
        if (GameObject* holder = torch->TryGetChild(0))
            for (const auto& old : holder->Children())
                GameObject::Destroy(old.get());
        HangLamp(*work, *place);
    }
    dm.SaveWorkData();
}

std::string WorkRegistry::PlacePath(int assetIndex) {
    for (const BorrowedPath& borrowed : BorrowedPaths)
        if (borrowed.assetIndex == assetIndex) return borrowed.path;
    return Format("Places/place{0}", assetIndex);
}

void WorkRegistry::SetWorkAll() {
    DataManager& dm = DataManager::Instance();
    const auto records = dm.GetWorkDataAll();
    for (int i = 0; i < int(records.size()); ++i)
        LoadWorkByIndex(i, false);
    // The town's first cat goes to its first work.
    if (dm.mGameData.ltUnitData.empty() && !works.empty()) AddUnit(works[0]);
    // A save whose cats all lack a staffed work has no first cat to dress the samples from; the
    // repair below still runs.
    if (unitFactory && !unitFactory->units.empty()) {
        SampleBodies& samples = SampleBodies::Instance();
        samples.ReadySampleCat();
        samples.RefreshSampleCat(*unitFactory->units.front(), true, true);
        samples.Park();
        // PENDING(UI_Stage): with the main HUD shown, the sample cat stands at its HUD spot
        // (SetDefaultCatPosition).
    }
    dm.CheckHighestWorkIndex();
    dm.CheckUnitData();
    // Stored material works come back pointed at the soup; route them before any catch-up prices them.
    RefreshTargetWork();
}

std::shared_ptr<Work> WorkRegistry::LoadWorkByIndex(int index, bool unitAdd) {
    std::shared_ptr<WorkData> data = DataManager::Instance().GetWorkDataByIndex(index);
    return data ? LoadWorkByData(data, unitAdd, false) : nullptr;
}

std::shared_ptr<Work> WorkRegistry::Register(const std::shared_ptr<WorkData>& data) {
    for (const std::shared_ptr<Work>& work : works)
        if (work->_data == data) return work;
    auto work = std::make_shared<Work>();
    work->_data = data;
    work->_asset = DataManager::Instance().GetWorkAsset(data->_assetIndex);
    works.push_back(work);
    return work;
}

std::shared_ptr<Work> WorkRegistry::LoadWorkByData(const std::shared_ptr<WorkData>& data, bool unitAdd,
                                                   bool onlyData) {
    std::shared_ptr<Work> work = Register(data);
    if (!work->_asset) return work;
    const Entity_Work::Param& row = *work->_asset;
    if (!row.is_needUnit()) {
        if (row.completeTime > 0 && row.dailyCount == 0) {
            OrvetCoroutine::Stop(work->_timeCheckCoroutine);
            work->_timeCheckCoroutine = OrvetCoroutine::Start(EtcWork_Coroutine(work), "EtcWork_Coroutine");
        }
        work->_unit = nullptr;
    }
    // PENDING(EveryWorkPlace): consumable works 104 and 109 join Spawn.consumeWorks.
    if (data->isStoredAtFacilityStorage() || onlyData) {
        // A stored work keeps its cat, without a body, as it had when it was put away.
        if (unitFactory && NeedsCatForProducts(*work))
            for (const std::shared_ptr<UnitData>& record : DataManager::Instance().mGameData.ltUnitData)
                if (record->_workId == data->_id) {
                    unitFactory->SetUnit(record, work, unitAdd);
                    break;
                }
        return work;
    }
    BuildPlace(*work);
    Staff(work, unitAdd);
    PlaceNeighbour(work->Index());
    // PENDING(Skins): WorkWorker.Reset binds the skin manager and shows the equipped skins.
    return work;
}

int WorkRegistry::SameIndexPosition(const Work& work) const {
    int position = 0;
    for (const std::shared_ptr<Work>& other : works) {
        if (other->Index() != work.Index()) continue;
        if (other->_data->_id == work._data->_id) return position;
        ++position;
    }
    return 0;
}

void WorkRegistry::BuildPlace(Work& work) {
    if (work._place) GameObject::Destroy(work._place.Get());
    GameObject* place = LoadPlace(work._data->_assetIndex);
    if (!place) return;
    work._place = Ref<GameObject>(place);
    place->SetPosition(StageField::CellCentre(work._data->_pos));
    place->SetName(Format("Place_{0:D3}_{1}", work._data->_assetIndex, SameIndexPosition(work)));
    work._info = Ref<WorkPlaceInfo>(place->GetComponentInChildren<WorkPlaceInfo>(true));
    if (work._info) work._info->SetWorkAction(work.Index());
    // PENDING(Picking): a tap collider under the place.
    HangLamp(work, *place);
    SetFlagRender(work);
    if (GameObject* target = place->FindDeep("targetObj")) {
        work._targetObj = Ref<GameObject>(target);
        if (target->childCount() > 0) work._etc1 = Random::Range(0, target->childCount());
    }
    const int index = work.Index();
    work._particle = ParticleOf(*place, NameOf(OwnParticles, index, PlainParticle));
    work._extra_Particle = ParticleOf(*place, NameOf(ExtraParticles, index, nullptr));
    work._extra_Particle2 = ParticleOf(*place, NameOf(SecondExtraParticles, index, nullptr));
}

void WorkRegistry::Staff(const std::shared_ptr<Work>& work, bool unitAdd) {
    if (work->Type() == WorkType::KittyHouse && work->_asset->is_needUnit()) {
        StaffKitten(work, unitAdd);
        return;
    }
    if (!NeedsCatForProducts(*work)) return;
    DataManager& dm = DataManager::Instance();
    work->_data->_targetWorkIndex = work->Type() == WorkType::Cook ? work->Index() : WorkIndex::Soup;
    if (unitAdd) {
        HudPort::Current().ShowAddUnitIcon(*work);
        return;
    }
    work->_workCount = Random::Range(0, LoadedCyclesBelow);
    for (const std::shared_ptr<UnitData>& record : dm.mGameData.ltUnitData) {
        if (record->_workId != work->_data->_id) continue;
        if (!unitFactory) return;
        // A work back from the storage kept its cat without a body; the new body takes its place.
        std::erase_if(unitFactory->units, [&](const std::shared_ptr<Unit>& unit) {
            return unit->_data == record && !unit->_body;
        });
        unitFactory->SetUnit(record, work, false);
        return;
    }
    HudPort::Current().ShowAddUnitIcon(*work);
}

void WorkRegistry::StaffKitten(const std::shared_ptr<Work>& work, bool unitAdd) {
    KittyPlay& kitties = KittyPlay::Instance();
    if (unitAdd) {
        kitties.AddKitty(work);
        return;
    }
    work->_workCount = Random::Range(0, LoadedCyclesBelow);
    for (const std::shared_ptr<UnitData>& record : DataManager::Instance().mGameData.ltKittyData) {
        if (record->_workId != work->_data->_id) continue;
        if (unitFactory) unitFactory->SetKitty(record, work);
        return;
    }
    kitties.AddKitty(work);
}

void WorkRegistry::PlaceNeighbour(int workIndex) {
    Neighbours& animals = Neighbours::Instance();
    if (workIndex == WorkIndex::Crane) animals.SpawnRedpanda();
    if (workIndex == WorkIndex::Balloon) animals.SpawnPirateMonkey();
    if (workIndex == WorkIndex::Fishing) animals.SpawnPenguin();
}

void WorkRegistry::AddUnit(const std::shared_ptr<Work>& work) {
    if (!work || !work->_asset || !work->_asset->is_needUnit()) return;
    HudPort::Current().RemoveAddUnitIcon(*work);
    DataManager& dm = DataManager::Instance();
    const bool firstUnit = unitFactory ? unitFactory->units.empty() : true;
    work->_data->_lastTargetTime = UnbiasedTime::Instance().Now();
    dm.SaveWorkData();
    std::shared_ptr<UnitData> record = UnitFactory::NewUnitData(work->_data->_id);
    if (unitFactory) unitFactory->SetUnit(record, work, true);
    RefreshTargetWork();
    // PENDING(CatScreens): UI_Control.UIOn_ShowCat(unit) for every cat but the first.
    CheckAfterUnitAdd(firstUnit);
}

void WorkRegistry::CheckAfterUnitAdd(bool firstUnit) {
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->RefreshUnitCountUI();
        // A fifth and a sixth cat call the player to the music and the themes.
        hud->CheckBgm(true);
        hud->CheckTheme(true);
    }
    // A new cat may open an event.
    DataManager& dm = DataManager::Instance();
    dm.CheckMonthlyEvent();
    dm.CheckSeasonEventTime();
    dm.CheckInstanceEvent();
    dm.CheckAttendanceMonth(false);
    if (!firstUnit) GameManager::Instance().CloudSaveNextFrame();
}

void WorkRegistry::RefreshTargetWork() {
    Production::RouteMaterialWorks(works);
}

void WorkRegistry::ShowUpgradeWorkEf(const Work& work) {
    ParticleSystem* sparkle = pt_upgrade.TryGet();
    GameObject* place = work._place.TryGet();
    if (!sparkle || !place || !work._data || work._data->isStoredAtFacilityStorage()) return;
    sparkle->transform().SetPosition(place->position());
    sparkle->Play();
}

void WorkRegistry::SetFlagRender(Work& work) {
    if (!work._place || !work._data) return;
    // The place's model carries its sign; its number plate is drawn for the level it is given.
    auto* model = work._place->GetComponentInChildren<ModelRenderer>(true);
    if (!model) return;
    model->variables = Format("lv={0}", work._data->_level);
    model->Show();
    ShowPlate(work._data->_id, work._data->_level);
}

void WorkRegistry::ShowPlate(int workId, std::optional<int> level) {
    std::optional<int> before;
    if (auto it = signPlates.find(workId); it != signPlates.end()) before = it->second;
    if (level)
        signPlates[workId] = *level;
    else
        signPlates.erase(workId);
    if (!before || before == level) return;
    // An upgrade held down repaints many times a second; a number no sign shows any more gives its
    // place in the picture atlas back.
    for (const auto& [id, shown] : signPlates)
        if (shown == *before) return;
    TileAtlas::Forget(Format("lv{0}", *before));
}

std::shared_ptr<Work> WorkRegistry::GetWork(int assetIndex) const {
    for (const std::shared_ptr<Work>& work : works)
        if (work->Index() == assetIndex) return work;
    return nullptr;
}

std::shared_ptr<Work> WorkRegistry::FindWork(Vector2Int pos) const {
    for (const std::shared_ptr<Work>& work : works)
        if (work->_data && !work->_data->isStoredAtFacilityStorage() && work->_data->_pos == pos) return work;
    return nullptr;
}

std::shared_ptr<Work> WorkRegistry::FindWorkById(int workId) const {
    for (const std::shared_ptr<Work>& work : works)
        if (work->_data && work->_data->_id == workId) return work;
    return nullptr;
}

int WorkRegistry::GetCookWorkCount() const {
    int count = 0;
    for (const std::shared_ptr<Work>& work : works)
        count += work->Type() == WorkType::Cook ? 1 : 0;
    return count;
}

Routine WorkRegistry::EtcWork_Coroutine(std::shared_ptr<Work> work) {
    while (true) {
        co_await TimerStep;
        if (!work->_unit) DataManager::Instance().UpdateWorkTime(*work);
    }
}

} // namespace mb
