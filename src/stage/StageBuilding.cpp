/*
 * Puts works on the field, moves them, stores them and takes them off again. Building and
 * rebuilding share one path: the free cells are marked, a preview is placed on a start cell, and
 * the HUD's two-button menu either confirms on the cell held in tempRoundPos or cancels.
 * RefreshField and the build, rebuild and removal paths redo the ground tiles, then the navigation
 * mesh, then the empty-field check. The preview is a bare scene object held in tempTrans and
 * belongs to no work, so both cancel routines destroy it.
 */
#include "stage/StageBuilding.h"

#include "cats/CatBodies.h"
#include "cats/UnitFactory.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/Unit.h"
#include "economy/WorkTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "flow/Control.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/OrvetCoroutine.h"
#include "foundation/ResourceManager.h"
#include "foundation/TimedActions.h"
#include "stage/Delivery.h"
#include "stage/StageField.h"
#include "stage/StageNavigation.h"
#include "stage/WorkRegistry.h"
#include "stage/WorkWorker.h"
#include "stage/effects/ChangeSprite.h"
#include "stage/living/KittyPlay.h"
#include "stage/living/RainVisitor.h"
#include "state/DataManager.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <array>

namespace mb {
namespace {

// Added to the cell centre's height. StageField lowers its tiles to 0.03 below the centre, so a
// marker at 0.015 below lies just above them.
constexpr float GridHeight = -0.015f;
const Vec3 MsgAbovePlace(0, 1, 0);
// A town of more works than this asks for a cloud save when it builds a work without a cat.
constexpr size_t CloudSaveAfterWorks = 5;
constexpr int FreeKittyHouse = 402;
constexpr int FurnitureShop = 111;
// Used only as a length in seconds by PopUp, which counts frames itself and never waits on this
// object.
const WaitSeconds PopUpSeconds{1};
constexpr float PopUpOvershoot = 1.12f;

// The message bubble a new work of these rows shows above its place.
struct BuildGuide {
    int index;
    const char* key;
};
constexpr std::array<BuildGuide, 7> BuildGuides = {{{2, "guide1"},
                                                    {3, "guide2"},
                                                    {5, "guide3"},
                                                    {8, "guide4"},
                                                    {10, "guide5"},
                                                    {12, "guide7"},
                                                    {14, "guide8"}}};
constexpr int TreeRow = 2, BoardRow = 8;

UI_Stage* Hud() {
    return UI_Stage::Instance();
}

bool Free(Vector2Int cell) {
    return !WorkRegistry::Instance().FindWork(cell);
}

void HideChild(GameObject& root, std::string_view name) {
    if (GameObject* child = root.FindDeep(name)) child->SetActive(false);
}

// The point over a cell at the height of the tallest shown part of what stands there, so that the
// preview's two buttons stand above a tall place (a shelf, a tent) rather than over its face.
Vec3 AboveTallest(const GameObject* standing, Vec3 cellCentre) {
    // With nothing standing, the menu goes to the cell centre itself.
    if (!standing) return cellCentre;
    // Starting from the cell's own height means the result is never below the ground point: tops
    // of 0.4 and 1.7 over a cell at 0 give 1.7, and a place with no shown renderer gives 0.
    float top = cellCentre.y;
    for (MeshRenderer* renderer : standing->GetComponentsInChildren<MeshRenderer>(false)) {
        Vec3 low, high;
        renderer->WorldBounds(low, high);
        top = std::max(top, high.y);
    }
    return {cellCentre.x, top, cellCentre.z};
}

} // namespace

void StageBuilding::InitGridPool() {
    GameObject* marker = Models::Instantiate(ResourceManager::Instance().grid_og);
    if (!marker) return;
    // Hidden before the pool is made, so the source marker itself is not seen lying on the stage.
    // Without a marker model pool_grid stays empty, and the grid functions then work without
    // drawing anything.
    marker->SetActive(false);
    grid_og = marker;
    pool_grid.emplace(*marker);
}

std::vector<Vector2Int> StageBuilding::ShowGridOn() {
    // Markers from an earlier call go back to the pool first, otherwise cells filled since then
    // would keep theirs and free ones would get a second.
    ShowGridOff();
    std::vector<Vector2Int> free;
    for (Vector2Int cell : DataManager::Instance().GetFieldData(false)) {
        if (!Free(cell)) continue;
        // The cell is recorded before a marker is asked for, so the returned list is complete even
        // when there is no pool or it gives none.
        free.push_back(cell);
        GameObject* marker = pool_grid ? pool_grid->GetTransFromCache() : nullptr;
        if (marker) marker->SetPosition(StageField::CellCentre(cell) + Vec3(0, GridHeight, 0));
    }
    return free;
}

void StageBuilding::ShowGridOff() {
    if (pool_grid) pool_grid->ReturnCacheAll();
}

bool StageBuilding::BeginPreview() {
    // The grid is shown first because its list also decides the start cell. With no free cell the
    // function stops before the camera or build mode is touched, and front() and back() below rely
    // on that check.
    const std::vector<Vector2Int> free = ShowGridOn();
    if (free.empty()) return false;
    // Even forest sizes start on the last free cell, odd ones on the first.
    tempRoundPos = DataManager::Instance().GetMapSize() % 2 == 0 ? free.back() : free.front();
    if (Control* control = Control::Find()) {
        // The camera goes to the start cell, which may lie at the far end of the field, so the
        // preview does not begin out of view.
        control->SetTargetCamPos(StageField::CellCentre(tempRoundPos));
        control->SetBuildMode(true);
    }
    return true;
}

void StageBuilding::ReadyAddWork(const Entity_Work::Param& workAsset) {
    if (!BeginPreview()) return;
    // Read after BeginPreview, which has just chosen tempRoundPos. The record id -1 passed next
    // marks a new work, for which no stored one is looked up.
    const Vec3 at = StageField::CellCentre(tempRoundPos);
    GetTempTrans(workAsset.index, at, -1);
    if (!tempTrans) return;
    // The menu callback keeps this pointer and uses it when the player confirms, so the row must
    // outlive the open menu. The cell is not captured: it is read from tempRoundPos at that
    // moment, after any moves of the preview.
    const Entity_Work::Param* row = &workAsset;
    if (UI_Stage* hud = Hud())
        hud->ShowSubMenuOn(
            AboveTallest(tempTrans.TryGet(), at),
            [row] {
                StageBuilding& stage = StageBuilding::Instance();
                if (stage.AddWork(*row, stage.tempRoundPos))
                    if (UI_Stage* shown = Hud()) shown->RefreshGoldUI();
                // Runs whether or not the work was built, so a failed payment also closes the
                // preview and leaves build mode.
                stage.CancelReadyBuild();
            },
            [] { StageBuilding::Instance().CancelReadyBuild(); });
}

void StageBuilding::GetTempTrans(int assetIndex, Vec3 pos, int workId) {
    // Only the model of the place is loaded here. No record or registry entry is made, so
    // cancelling needs no more than destroying this object.
    GameObject* preview = WorkRegistry::LoadPlace(assetIndex);
    tempTrans = Ref<GameObject>(preview);
    if (!preview) return;
    // A work coming back from the storage shows the skin it wears; a new one its first.
    if (std::shared_ptr<Work> stored = workId >= 0 ? WorkRegistry::Instance().FindWorkById(workId) : nullptr)
        if (stored->Worker) stored->Worker->Display_UI_EquipedWorkSkin(*preview);
    // The preview is scenery for choosing a cell, so its sound source is switched off, looked for
    // among hidden children too.
    if (auto* audio = preview->GetComponentInChildren<AudioSource>(true)) audio->SetEnabled(false);
    ChangeSprite::SetAll(*preview, DataManager::Instance().GetThemeType());
    HideChild(*preview, "tool");
    HideChild(*preview, "targetObj");
    preview->SetPosition(pos);
    if (UI_Stage* hud = Hud()) hud->MainUIOff(true, true);
}

bool StageBuilding::HasPreview() const {
    return bool(tempTrans);
}

void StageBuilding::RefreshTempWork(Vector2Int pos) {
    GameObject* preview = tempTrans.TryGet();
    if (!preview) return;
    // This is the cell the confirm callbacks read, so it has to change together with the preview's
    // position. The menu is then moved too, measured again over the preview's present height.
    tempRoundPos = pos;
    preview->SetPosition(StageField::CellCentre(pos));
    if (UI_Stage* hud = Hud()) hud->UpdateSubMenuPos(AboveTallest(preview, StageField::CellCentre(pos)));
}

void StageBuilding::CancelReadyBuild() {
    // TryGet covers a preview that is already gone, so calling this with none standing still
    // clears the grid, the menu and build mode.
    if (GameObject* preview = tempTrans.TryGet()) GameObject::Destroy(preview);
    tempTrans = {};
    ShowGridOff();
    if (UI_Stage* hud = Hud()) {
        hud->ShowSubMenuOff(false);
        hud->MainUIOff(false, false);
    }
    if (Control* control = Control::Find()) control->SetBuildMode(false);
}

bool StageBuilding::Pay(const Entity_Work::Param& asset, BigNumber cost) const {
    DataManager& dm = DataManager::Instance();
    switch (asset.type) {
    case WorkType::EventSeason:
    case WorkType::EventStandard:
    case WorkType::Premium:
        // For these types possession is the whole price: nothing is deducted here and the cost
        // argument is not used.
        return dm.IsPossessPremium(asset);
    case WorkType::KittyHouse:
        // This one kitten house passes without the possession check; the others need it.
        return asset.index == FreeKittyHouse || dm.IsPossessPremium(asset);
    default:
        // Short of gold, the rules show their popup and nothing is paid.
        return dm.AddGold(cost * -1.0f, true);
    }
}

std::shared_ptr<Work> StageBuilding::AddWork(const Entity_Work::Param& asset, Vector2Int pos) {
    DataManager& dm = DataManager::Instance();
    // Read before the new record exists, since the price, the start level and the copy number used
    // in the event names below must all describe the state before this build.
    const auto cost = dm.GetWorkBuildCost(asset);
    if (!Pay(asset, cost.price)) return nullptr;
    dm.AddWorkData(asset, cost.startLevel, pos.x, pos.y);
    WorkRegistry& registry = WorkRegistry::Instance();
    // The record added just above has no registry entry yet, so the registry's present size is
    // taken as its index: with 4 works loaded, index 4 is asked for. This needs records and works
    // to stay in step, so RemoveWork erases from both.
    std::shared_ptr<Work> work = registry.LoadWorkByIndex(int(registry.works.size()), true);
    if (!work) return nullptr;
    if (Ref<GameObject> place = work->_place) OrvetCoroutine::Start(PopUp(place), "Spawn.PopUp");
    WorkRegistry::Instance().ShowUpgradeWorkEf(*work);
    // The tiles are laid again once the work is registered, because the floor of a cell depends on
    // the work found there. The navigation mesh follows, as it is baked from those tiles.
    StageField::Instance().SetFieldAll(false);
    StageNavigation::Instance().RefreshNavMesh();
    AnnounceBuilt(*work);
    RainVisitor::Instance().CheckFrogArea(pos);
    SoundManager::Instance().Build(0);
    dm.CheckEmptyField();
    dm.CheckHighestWorkIndex();
    // The new work is already counted here, so with a limit of 5 the sixth work is the first that
    // can ask for the save.
    if (!asset.is_needUnit() && registry.works.size() > CloudSaveAfterWorks)
        GameManager::Instance().CloudSaveNextFrame();
    GameManager::Instance().LogEvent_Build(Format("build{0}_{1}", asset.index, cost.copies), 0);
    GameManager::Instance().AppsFlyerBuildEvent(asset.index, cost.copies);
    return work;
}

void StageBuilding::AnnounceBuilt(const Work& work) {
    UI_Stage* hud = Hud();
    GameObject* place = work._place.TryGet();
    // Both are needed: the bubble is placed in the world above the standing place, and everything
    // else here is a HUD call.
    if (!hud || !place) return;
    for (const BuildGuide& guide : BuildGuides)
        if (guide.index == work.Index())
            hud->ShowMsgHud(Localization::Get(guide.key), place->position() + MsgAbovePlace, nullptr);
    if (work.Index() == TreeRow) hud->NewbieGuideOn();
    if (work.Index() == BoardRow) {
        hud->ShowSpecialOrder();
        hud->NewbieGuideDone();
    }
    if (work.Index() == FurnitureShop) hud->CheckCatTowerEnter();
}

Routine StageBuilding::PopUp(Ref<GameObject> place) {
    // Grows out of the ground past its size, then settles.
    float t = 0;
    while (t < PopUpSeconds.seconds) {
        GameObject* object = place.TryGet();
        // The place may be removed or stored while it is still growing, so it is looked up anew
        // each frame and the routine ends when it is gone.
        if (!object) co_return;
        const float share = t / PopUpSeconds.seconds;
        // Two straight lines meet at half time. At a share of 0.25 the scale is 1.12 * 0.25 * 2 =
        // 0.56, at 0.5 it is 1.12, and at 0.75 it is 1.12 - 0.12 * 0.25 * 2 = 1.06.
        const float grow = share < 0.5f ? PopUpOvershoot * share * 2
                                        : PopUpOvershoot + (1 - PopUpOvershoot) * (share - 0.5f) * 2;
        object->SetLocalScale(Vec3(grow));
        co_await WaitFrame{};
        t += Time::deltaTime();
    }
    // The loop ends on the first frame past the full time, so the last scale it set is not exactly
    // 1; this sets it.
    if (GameObject* object = place.TryGet()) object->SetLocalScale(Vec3(1));
}

void StageBuilding::KeepBuild(const std::shared_ptr<Work>& work, bool save) {
    if (!work || !work->_data) return;
    // These types are refused before anything is changed, so the call leaves them standing.
    if (work->Type() == WorkType::Cook || work->Type() == WorkType::KittyHouse) return;
    if (work->Type() == WorkType::Material) {
        // The cat's record stays with the stored work; its body goes.
        CatBodies::DeleteUnitBody(work->_unit);
        if (UI_Stage* hud = Hud()) hud->RemoveAddUnitIcon(*work);
    } else if (work->Type() == WorkType::Rest) {
        Delivery::LeaveRestWork_Force(work);
    }
    // The sparkle plays before the place goes.
    WorkRegistry::Instance().ShowUpgradeWorkEf(*work);
    if (GameObject* place = work->_place.TryGet()) GameObject::Destroy(place);
    // The work stays in the registry while stored, so its reference to the destroyed place is
    // cleared.
    work->_place = {};
    WorkRegistry::Instance().ShowPlate(work->_data->_id, std::nullopt);
    // Set before RefreshField, which writes the records out. With save false only the record in
    // memory changes, and saving, tiles, navigation and grid are left to the caller, who can store
    // several works and refresh once.
    work->_data->_isStored = true;
    if (save) RefreshField(true);
}

void StageBuilding::RefreshField(bool showGrid) {
    DataManager& dm = DataManager::Instance();
    // The records are saved first, then the scene is rebuilt from them: tiles, then the navigation
    // mesh baked on them, then the grid of free cells.
    dm.SaveWorkData();
    StageField::Instance().SetFieldAll(false);
    StageNavigation::Instance().RefreshNavMesh();
    if (showGrid) ShowGridOn();
    dm.CheckEmptyField();
}

void StageBuilding::MoveWork(const std::shared_ptr<Work>& work, Vector2Int cell) {
    // A refused move changes nothing, so the costly refresh is skipped.
    if (PlaceWorkAt(work, cell)) RefreshField(true);
}

bool StageBuilding::PlaceWorkAt(const std::shared_ptr<Work>& work, Vector2Int cell) {
    GameObject* place = work ? work->_place.TryGet() : nullptr;
    // Refuses a work without a standing place as well as a stored one, before the record is
    // touched.
    if (!place || !work->_data || work->_data->isStoredAtFacilityStorage()) return false;
    DataManager::Instance().SetWorkPosition(*work, cell.x, cell.y);
    // The place moves before its cat is seated, since the seat and ride points are read as world
    // positions afterwards.
    place->SetPosition(StageField::CellCentre(cell));
    std::shared_ptr<Unit> unit = work->_unit;
    if (!unit) {
        if (UI_Stage* hud = Hud()) hud->UpdateAddUnitIcon(*work);
    } else if (GameObject* body = unit->_body.TryGet()) {
        // A cat at its work moves with it; one carrying its product finds its way back on its own.
        const bool staysAtWork =
            !unit->_workingFinish || work->Type() == WorkType::Cook || work->Type() == WorkType::Rest;
        if (staysAtWork) SeatAtWork(*work, *body);
        // A cat already on its way back was heading for the old cell, so its return is started
        // again.
        if (unit->_return_ing) OrvetCoroutine::Start(KittyPlay::ResetUnitPos(unit), "Spawn.ResetUnitPos");
    }
    return true;
}

void StageBuilding::Gather_WorkPlace() {
    DataManager& dm = DataManager::Instance();
    // A reference, so the sort reorders the data manager's own list. The new order therefore also
    // decides which cells BeginPreview finds first and last.
    std::vector<Vector2Int>& field = dm.GetFieldData(false);
    // Row by row, so the gathered works fill the field from one corner.
    std::sort(field.begin(), field.end(),
              [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Both searches finish before any work is moved, so the two lists describe the same state of
    // the field.
    Fill_WorkPlace(Find_EmptyWorkPlace_InField(field), Find_WorkPlace_OutField(field));
    dm.CheckEmptyField();
}

namespace {
bool OnField(const std::vector<Vector2Int>& fieldData, Vector2Int cell) {
    return std::find(fieldData.begin(), fieldData.end(), cell) != fieldData.end();
}

// Works in storage stand nowhere; every other work stands on its record's cell.
bool StandsOnStage(const std::shared_ptr<Work>& work) {
    return work && work->_data && !work->_data->isStoredAtFacilityStorage();
}

// A record that never had its cell set stands at the origin; such a work is left where it is.
const Vector2Int Origin{0, 0};
} // namespace

std::vector<Vector2Int> StageBuilding::Find_EmptyWorkPlace_InField(const std::vector<Vector2Int>& fieldData) {
    std::vector<Vector2Int> taken;
    // Stored works are passed over, so the cell still written in their record counts as empty.
    for (const std::shared_ptr<Work>& work : WorkRegistry::Instance().works)
        if (StandsOnStage(work) && OnField(fieldData, work->_data->_pos)) taken.push_back(work->_data->_pos);
    std::vector<Vector2Int> empty;
    for (Vector2Int cell : fieldData)
        if (!OnField(taken, cell)) empty.push_back(cell);
    return empty;
}

std::vector<std::shared_ptr<Work>>
StageBuilding::Find_WorkPlace_OutField(const std::vector<Vector2Int>& fieldData) {
    std::vector<std::shared_ptr<Work>> outside;
    for (const std::shared_ptr<Work>& work : WorkRegistry::Instance().works)
        if (StandsOnStage(work) && work->_data->_pos != Origin && !OnField(fieldData, work->_data->_pos))
            outside.push_back(work);
    return outside;
}

void StageBuilding::Fill_WorkPlace(const std::vector<Vector2Int>& emptyAreas,
                                   const std::vector<std::shared_ptr<Work>>& outWorkPlaces) {
    // The shorter list sets the limit: with 3 empty cells and 5 works outside, the first 3 works
    // move and the other 2 keep their cells.
    const size_t pairs = std::min(emptyAreas.size(), outWorkPlaces.size());
    for (size_t i = 0; i < pairs; ++i)
        GatherTo(*outWorkPlaces[i], emptyAreas[i]);
}

void StageBuilding::GatherTo(Work& work, Vector2Int cell) {
    // The record takes the new cell even when the place is not standing, so the two later steps
    // may be skipped without losing the move.
    DataManager::Instance().SetWorkPosition(work, cell.x, cell.y);
    GameObject* place = work._place.TryGet();
    if (place) place->SetPosition(StageField::CellCentre(cell));
    std::shared_ptr<Unit> unit = work._unit;
    if (!unit) {
        // A work without a cat has its add-cat icon on the HUD, which must follow the place.
        if (UI_Stage* hud = Hud()) hud->UpdateAddUnitIcon(work);
        return;
    }
    if (GameObject* body = unit->_body.TryGet()) {
        // A riding cat is put at the place itself, any other at its body point; with neither
        // available the body stays where it is.
        const bool rides = work._asset && work._asset->riding != 0;
        GameObject* point = work._info ? work._info->bodyPoint.TryGet() : nullptr;
        if (rides && place)
            body->SetPosition(place->position());
        else if (!rides && point)
            body->SetPosition(point->position());
    }
    if (unit->_return_ing) OrvetCoroutine::Start(KittyPlay::ResetUnitPos(unit), "Spawn.ResetUnitPos");
}

void StageBuilding::SeatAtWork(const Work& work, GameObject& body) {
    GameObject* place = work._place.TryGet();
    if (!place || !work._asset) return;
    if (work._asset->riding != 0) {
        // The ride point gives both position and facing. Without one the cat stands at the place
        // and keeps the rotation it had.
        GameObject* ride = work._info ? work._info->d_ride.TryGet() : nullptr;
        body.SetPosition(ride ? ride->position() : place->position());
        if (ride) body.SetRotation(ride->rotation());
    } else if (GameObject* point = work._info ? work._info->bodyPoint.TryGet() : nullptr) {
        body.SetPosition(point->position());
    }
}

void StageBuilding::ReadyRebuildWork(const std::shared_ptr<Work>& work) {
    if (!work || !work->_data || !work->_asset) return;
    // This flag is kept by CheckEmptyField, which is why the paths that fill or free a cell end
    // with that call. BeginPreview then checks the actual cells again.
    if (!DataManager::Instance().existEmptyField) return;
    if (!BeginPreview()) return;
    const Vec3 at = StageField::CellCentre(tempRoundPos);
    GetTempTrans(work->Index(), at, work->_data->_id);
    if (!tempTrans) return;
    UI_Stage* hud = Hud();
    if (!hud) return;
    // The move mode's exit buttons wait until the place is put back or the placing is cancelled.
    hud->ShowMoveModeOffButton(false);
    // Held weakly, so an open menu does not keep alive a work that is removed meanwhile. The
    // callback then finds nothing to restore and only closes the preview.
    std::weak_ptr<Work> held = work;
    hud->ShowSubMenuOn(
        AboveTallest(tempTrans.TryGet(), at),
        [held] {
            std::shared_ptr<Work> stored = held.lock();
            StageBuilding& stage = StageBuilding::Instance();
            DataManager& dm = DataManager::Instance();
            // Static because only its address is handed to the delayed action, which may read it
            // after this callback has returned.
            static const WaitSeconds settle{0.3f};
            if (stored) {
                // The flag and the cell change first, as everything after them reads the record:
                // the save, the tiles, and the load that stands the place up again.
                stored->_data->_isStored = false;
                stored->_data->_pos = stage.tempRoundPos;
                dm.SaveWorkData();
                StageField::Instance().SetFieldAll(false);
                WorkRegistry::Instance().LoadWorkByData(stored->_data, false, false);
                WorkRegistry::Instance().RefreshTargetWork();
                StageNavigation::Instance().RefreshNavMesh();
                WorkRegistry::Instance().ShowUpgradeWorkEf(*stored);
                RainVisitor::Instance().CheckFrogArea(stored->_data->_pos);
            }
            // Closes the preview with a pause of 0.3 seconds before the storage screen returns;
            // the cancel button passes no wait.
            stage.CancelRebuild(&settle);
            if (UI_Stage* shown = Hud()) shown->ShowMoveModeOffButton(true);
            dm.CheckEmptyField();
            // The field has one free cell fewer now, and CancelRebuild does not touch the grid, so
            // the markers are laid out again here.
            stage.ShowGridOn();
        },
        [] {
            StageBuilding::Instance().CancelRebuild(nullptr);
            if (UI_Stage* shown = Hud()) shown->ShowMoveModeOffButton(true);
        });
}

void StageBuilding::CancelRebuild(const WaitSeconds* wait) {
    if (GameObject* preview = tempTrans.TryGet()) GameObject::Destroy(preview);
    tempTrans = {};
    if (Control* control = Control::Find()) control->SetBuildMode(false);
    // Unlike CancelReadyBuild, this leads back to the storage screen, opened through a delayed
    // action so that the caller can choose the pause.
    TimedActions::Instance().DoDelayAction(
        "CancelRebuild",
        [] {
            if (UI_Stage* hud = Hud()) hud->UIOn_KeepBuild();
        },
        wait);
}

void StageBuilding::RemoveWork(const std::shared_ptr<Work>& work) {
    if (!work) return;
    DataManager& dm = DataManager::Instance();
    // A removed work earns nothing more and no cat goes to it.
    OrvetCoroutine::Stop(work->_timeCheckCoroutine);
    dm.RemoveRestWork(*work);
    if (work->Type() == WorkType::Rest) Delivery::LeaveRestWork_Force(work);
    // The work's own cat or kitten loses its body; its record is the collection rules' to repair.
    CatBodies::DeleteUnitBody(work->_unit);
    // Cleared only after the body is deleted, since the deletion needs the unit.
    work->_unit = nullptr;
    if (UI_Stage* hud = Hud()) hud->RemoveAddUnitIcon(*work);
    if (GameObject* place = work->_place.TryGet()) GameObject::Destroy(place);
    work->_place = {};
    // The record's id is needed here, so this comes before the record is erased below.
    if (work->_data) WorkRegistry::Instance().ShowPlate(work->_data->_id, std::nullopt);
    auto& records = dm.GetWorkDataAll();
    // Record and registry entry go together, and both before the save and the tile rebuild, so
    // that neither still sees the removed work.
    std::erase(records, work->_data);
    std::erase(WorkRegistry::Instance().works, work);
    dm.SaveWorkData();
    StageField::Instance().SetFieldAll(false);
    StageNavigation::Instance().RefreshNavMesh();
    dm.CheckEmptyField();
}

void StageBuilding::RemoveWork(int assetIndex) {
    // The local pointer keeps the work alive while the other overload erases it from the registry.
    // An index with no work is ignored.
    if (std::shared_ptr<Work> work = WorkRegistry::Instance().GetWork(assetIndex)) RemoveWork(work);
}

bool StageBuilding::IsEmptyBuildPlace(const std::shared_ptr<Work>& work) const {
    // Asks about the work and not about a cell: true for no work, one without a record, or one in
    // storage.
    return !work || !work->_data || work->_data->isStoredAtFacilityStorage();
}

} // namespace mb
