#include "stage/WorkRegistry.h"

#include "cats/SampleBodies.h"
#include "cats/UnitFactory.h"
#include "cats/WorkPlaceInfo.h"
#include "collections/SeasonHudPort.h"
#include "economy/HudPort.h"
#include "economy/Production.h"
#include "economy/WorkTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/NumberPlate.h"
#include "engine/render/TileAtlas.h"
#include "flow/GameManager.h"
#include "flow/StageNight.h"
#include "flow/WorldClock.h"
#include "foundation/Ids.h"
#include "foundation/OrvetCoroutine.h"
#include "foundation/UnbiasedTime.h"
#include "net/ZelpProc.h"
#include "stage/Carrier.h"
#include "stage/StageField.h"
#include "stage/StageNavigation.h"
#include "stage/WorkWorker.h"
#include "stage/living/KittyPlay.h"
#include "stage/living/Neighbours.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

constexpr const char* TorchName = "handLight";
constexpr const char* WorkSound = "work_{0}";
// A place's tap box: about its body, low enough that the middle of the cell behind stays free to
// tap; one work stands too close to its neighbours for the full box.
constexpr const char* TapBoxName = "collider";
const Vec3 TapBoxSize(0.9f, 0.8f, 0.9f);
constexpr int SmallTapBoxWork = 46;
constexpr float SmallTapBoxScale = 0.85f;
// The lamp stands in the gap beside its place, where the cats' ways cross: its post and the lantern
// hanging from it are kept out of their walking ground, so that a cat goes round the lamp instead of
// through it. Taller than a cat climbs.
const Vec3 LampPostBox(0.36f, 2.0f, 0.36f);
// Reaches well above and below the ground the place stands on.
constexpr float PlaceGroundHeight = 2;

// A cat loaded from the save is somewhere in its run of cycles before a delivery.
constexpr int LoadedCyclesBelow = 5;
// The new cat is the third: the player owns more than one cat already.
constexpr size_t CatsBeforeTheThird = 2;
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

// A place whose row has a sound carries its catalogue sound "work_<index>": a loop plays while
// its source is on, a one-shot when the working cat sets it off. It starts switched off.
void AddSoundSource(Work& work, GameObject& place) {
    if (!work._asset || !work._asset->HaveSound()) return;
    auto* audio = place.AddComponent<AudioSource>();
    audio->playOnAwake = false;
    audio->clipName = Format(WorkSound, work.Index());
    const std::shared_ptr<AudioClip>& clip = audio->clip();
    audio->loop = clip && clip->loops();
    audio->playOnAwake = audio->loop;
    audio->SetEnabled(false);
    work._audio = Ref<AudioSource>(audio);
}

// A box round the place takes taps on any part of it for the place's cell.
void AddTapBox(const Work& work, GameObject& place) {
    GameObject* box = GameObject::Create(TapBoxName, &place);
    box->SetLayer(StageField::PlaceTapLayer);
    box->SetLocalPosition(Vec3(0));
    if (work.Index() == SmallTapBoxWork) box->SetLocalScale(Vec3(SmallTapBoxScale));
    auto* collider = box->AddComponent<BoxCollider>();
    collider->size = TapBoxSize;
    collider->center = Vec3(0, TapBoxSize.y * 0.5f, 0);
    // The same square of ground is the place's own: walkers crossing the town keep to the paths
    // between the places rather than through what stands on them.
    auto* ground = box->AddComponent<NavMeshModifierVolume>();
    ground->size = Vec3(TapBoxSize.x, PlaceGroundHeight, TapBoxSize.z);
    ground->area = StageNavigation::PlaceArea;
}

void AddLampPost(GameObject& torch) {
    torch.AddComponent<NavMeshSourceTag>()->box = LampPostBox;
}

bool NeedsCatForProducts(const Work& work) {
    return (work.Type() == WorkType::Cook || work.Type() == WorkType::Material) && work._asset->is_needUnit();
}

} // namespace

void WorkRegistry::EquipSkinLamp(int lampType) {
    DataManager& dm = DataManager::Instance();
    const std::string& lamp = StageNight::Instance().GetLampOg(true, lampType);
    for (const std::shared_ptr<Work>& work : works) {
        if (!work->_data || !work->_asset || !work->_asset->HaveLamp()) continue;
        if (work->_data->isStoredAtFacilityStorage() || !work->Worker)
            work->_data->EquipedLamp = lampType;
        else
            work->Worker->EquipLampSkin(lampType, false, lamp);
    }
    dm.SaveWorkData();
}

std::string WorkRegistry::PlacePath(int assetIndex) {
    for (const BorrowedPath& borrowed : BorrowedPaths)
        if (borrowed.assetIndex == assetIndex) return borrowed.path;
    return Format("Places/place{0}", assetIndex);
}

GameObject* WorkRegistry::LoadPlace(int assetIndex) {
    return Templates::Instantiate(PlacePath(assetIndex));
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
        if (UI_Stage* hud = UI_Stage::Instance(); hud && !hud->IsMainUIOff())
            hud->SetDefaultCatPosition(true);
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
    work->Worker = std::make_shared<WorkWorker>();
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
    // The herb garden and the magic library hold a stock that the clock spends.
    if (work->Index() == WorkIndex::Herb || work->Index() == WorkIndex::MagicLibrary)
        WorldClock::Instance().AddConsumeWork(work);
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
    LodgeCats(*work);
    // Rest places and the places that work on their own sound while they stand; the others once
    // their cat starts working.
    const int type = work->Type();
    if ((type == WorkType::Rest || type == WorkType::Function || type == WorkType::Premium) && work->_audio &&
        WorkWorker::IsSoundWorkOn(*work))
        work->_audio->SetEnabled(true);
    Staff(work, unitAdd);
    PlaceNeighbour(work->Index());
    work->Worker->Reset(work);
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
    AddTapBox(work, *place);
    AddSoundSource(work, *place);
    work._torch = Ref<GameObject>(place->FindDeep(TorchName));
    if (work._torch) AddLampPost(*work._torch);
    SetFlagRender(work);
    if (GameObject* target = place->FindDeep("targetObj")) {
        work._targetObj = Ref<GameObject>(target);
        if (target->childCount() > 0) work._etc1 = Random::Range(0, target->childCount());
    }
    const int index = work.Index();
    work._particle = ParticleOf(*place, NameOf(OwnParticles, index, PlainParticle));
    work._extra_Particle = ParticleOf(*place, NameOf(ExtraParticles, index, nullptr));
    work._extra_Particle2 = ParticleOf(*place, NameOf(SecondExtraParticles, index, nullptr));
    AddEventPlace(work);
}

void WorkRegistry::AddEventPlace(Work& work) {
    GameObject* place = work._place.TryGet();
    GameObject* spot = place ? place->Find("eventPlace") : nullptr;
    if (!spot || !work._data) return;
    for (int i = spot->childCount() - 1; i >= 0; --i)
        GameObject::Destroy(spot->GetChild(i));
    const std::string decor = Format("Places/eventPlace{0}", work._data->_currentValue);
    const bool chosen = work._data->_currentValue > 0 && Templates::Exists(decor);
    if (chosen) Templates::Instantiate(decor, spot);
    if (GameObject* plain = place->Find("model")) plain->SetActive(!chosen);
}

void WorkRegistry::LodgeCats(const Work& work) {
    if (work.Index() != defWorkIndex::UnitStorage || !unitFactory) return;
    // The lodge's cats have no place to work at, and so no body until a screen shows them.
    for (const std::shared_ptr<UnitData>& record : DataManager::Instance().mGameData.ltUnitData)
        if (record->_workId == work._data->_id) unitFactory->SetUnit(record, nullptr, false);
}

void WorkRegistry::Staff(const std::shared_ptr<Work>& work, bool unitAdd) {
    if (work->Type() == WorkType::KittyHouse && work->_asset->is_needUnit()) {
        StaffKitten(work, unitAdd);
        return;
    }
    if (!NeedsCatForProducts(*work)) return;
    DataManager& dm = DataManager::Instance();
    work->_data->_targetWorkIndex = work->Type() == WorkType::Cook ? work->Index() : WorkIndex::Soup;
    // The basket waits on the place until the cat takes it into its paw.
    if (!work->_carrier)
        if (GameObject* carrier = Carrier::Make(*work)) {
            carrier->SetParent(work->_place.TryGet(), false);
            work->_carrier = Ref<GameObject>(carrier);
        }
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
    CheckBeforeUnitAdd(unitFactory ? unitFactory->units.size() : 0);
    work->_data->_lastTargetTime = UnbiasedTime::Instance().Now();
    dm.SaveWorkData();
    std::shared_ptr<UnitData> record = UnitFactory::NewUnitData(work->_data->_id);
    std::shared_ptr<Unit> unit = unitFactory ? unitFactory->SetUnit(record, work, true) : nullptr;
    RefreshTargetWork();
    // Every cat but the very first is greeted by its reveal; it waits outside the field until it closes.
    if (unit && !firstUnit) UI_Control::Instance().UIOn_ShowCat(unit);
    CheckAfterUnitAdd(firstUnit);
}

void WorkRegistry::AddUnitFromUnitStorage() {
    std::shared_ptr<Work> lodge = FindWork(defWorkIndex::UnitStorage);
    if (!lodge || !lodge->_data || !unitFactory) return;
    DataManager& dm = DataManager::Instance();
    std::shared_ptr<UnitData> record = dm.AddUnitData(dm.GetRandomBodyType(-1), lodge->_data->_id, false);
    std::shared_ptr<Unit> unit = record ? unitFactory->SetUnit(record, nullptr, true) : nullptr;
    if (unit) UI_Control::Instance().UIOn_ShowCat(unit);
    CheckAfterUnitAdd(false);
}

void WorkRegistry::CheckBeforeUnitAdd(size_t catsHeld) {
    if (catsHeld != CatsBeforeTheThird) return;
    // With more than one cat the playground's banner goes, once the publisher's list is in.
    UI_Stage* hud = UI_Stage::Instance();
    if (hud && ZelpProc::HasInstance() && ZelpProc::Instance().IsLoadComplete()) hud->ShowPlayGroundIcon();
    SeasonHudPort::Current().CheckRecommendEvent();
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
    // The shown look of the place carries its sign; its number plate is drawn for the level it is given.
    auto* model = work._place->GetComponentInChildren<ModelRenderer>(false);
    if (!model) model = work._place->GetComponentInChildren<ModelRenderer>(true);
    if (!model) return;
    model->SetVariable(SignLevelVariable, std::to_string(work._data->_level));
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

std::shared_ptr<Work> WorkRegistry::GetWork(int assetIndex, std::weak_ptr<Work>& cache) const {
    std::shared_ptr<Work> work = cache.lock();
    if (!work) {
        work = GetWork(assetIndex);
        cache = work;
    }
    return work;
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
