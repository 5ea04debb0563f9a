/*
 * Builds and clears the cats of the shown floor and answers where they may stand. Remake drives
 * it: the running routines stop, uses in progress end, the old bodies go, and each saved cat of
 * the floor gets a Life record and a routine of its own, started on the manager. The free cells
 * come from the stage and are handed out in a shuffled order that is kept until the furniture
 * changes. SetModule has to run first, since Remake reads Manager and Stage without a test.
 */
#include "tower/Tower_Units.h"

#include "cats/UnitFactory.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "state/DataManager.h"
#include "tower/SpawnTower.h"
#include "tower/Tower_InteractionPoint.h"
#include "tower/Tower_Manager.h"
#include "tower/Tower_PropsInfo.h"
#include "tower/Tower_Stage.h"

#include <algorithm>

namespace mb {
namespace {

constexpr float BodyScale = 2, ShadowScale = 0.8f, OutlineFactor = 2;

} // namespace

void Tower_Units::SetModule(Tower_Manager* manager, Tower_DB* db, Tower_UserData* towerUserData,
                            Tower_Stage* stage) {
    Manager = manager;
    DB = db;
    UserData = towerUserData;
    Stage = stage;
}

// Stops the routines only. Each Life keeps the state it had in mid-step, and Remake reads that
// state next to end the uses.
void Tower_Units::StopAllUnitWorking() {
    for (RoutineHandle handle : _woringUnitCoroutine)
        Routines::Stop(handle);
    _woringUnitCoroutine.clear();
}

void Tower_Units::Remake() {
    // Comes first so that no routine resumes on a body destroyed further down.
    StopAllUnitWorking();
    // A cat stopped in mid-use gets up first: its prop is free again and its tool back on the prop.
    for (const std::shared_ptr<Life>& life : lives_)
        if (life->propInfo) {
            InterruptUse(*life);
            EndUse(*life, false);
        }
    lives_.clear();
    if (Units) {
        for (const std::shared_ptr<Tower_Unit>& unit : *Units)
            for (Ref<GameObject>* node : {&unit->_body, &unit->_shadow})
                if (GameObject* object = node->TryGet()) GameObject::DestroyImmediate(object);
        Units->clear();
    } else {
        Units.emplace();
    }
    if (SpawnTower* world = SpawnTower::Instance()) UnitFactory = world->unitFactory;
    // Points into the stage's list instead of copying it, so a later change there shows here
    // without a new assignment.
    ValidCells = &Stage->ValidFloorCell();
    // Also marks the cells stale, so it must come before the call to ValidCellsRandom below.
    SetInteractionPoints();

    std::vector<std::shared_ptr<UnitData>> cats;
    for (const std::shared_ptr<UnitData>& data : DataManager::Instance().mGameData.ltUnitData)
        if (data && data->_catTowerFloor == Manager->CurrentLayer) cats.push_back(data);
    const std::vector<Vector2Int>& cells = ValidCellsRandom();
    // An empty cell list has to leave here: the modulo in the loop would divide by zero.
    if (cells.empty() || cats.empty()) return;
    for (size_t i = 0; i < cats.size(); ++i) {
        // More cats than cells wrap round: with 3 cells and 5 cats, cats 3 and 4 share cells 0 and
        // 1 with the first two.
        const Vector2Int cell = cells[i % cells.size()];
        auto life = std::make_shared<Life>();
        lives_.push_back(life);
        _woringUnitCoroutine.push_back(Manager->StartCoroutine(
            WorkUnit(Ref<Tower_Manager>(Manager), life, cats[i], cell.x, cell.y), "Tower_Units.WorkUnit"));
    }
}

void Tower_Units::SetInteractionPoints() {
    InteractionPoints.clear();
    for (Tower_InteractionPoint* point : Manager->Props.GetInteractionPoints())
        InteractionPoints.emplace_back(point);
    // The furniture changed, so the free cells were worked out anew: cats must not head for a cell
    // that a prop now covers.
    cellsStale_ = true;
}

// Only the layer changes. The nodes stay active and no routine is stopped, so hidden cats go on
// with their lives.
void Tower_Units::HideCats(bool hideCat) {
    if (!Units) return;
    const int layer = hideCat ? HiddenLayer : ShownLayer;
    for (const std::shared_ptr<Tower_Unit>& unit : *Units) {
        if (GameObject* body = unit->_body.TryGet()) body->SetLayerRecursively(layer);
        if (GameObject* shadow = unit->_shadow.TryGet()) shadow->SetLayer(layer);
    }
}

const std::vector<Vector2Int>& Tower_Units::ValidCellsRandom() {
    // The size test alone would miss a change that frees one cell and covers another, such as 12
    // cells before and after; the stale flag catches that.
    if (ValidCells && (cellsStale_ || ValidCells->size() != _validCellsRandom.size())) {
        _validCellsRandom = *ValidCells;
        SuhuffleCells(_validCellsRandom);
        cellsStale_ = false;
    }
    return _validCellsRandom;
}

void Tower_Units::SuhuffleCells(std::vector<Vector2Int>& cells) {
    const int count = int(cells.size());
    // Swapping in place keeps each cell exactly once. Range must leave out its upper end: with 4
    // cells the last step draws from 3 to 3 and swaps the cell with itself.
    for (int i = 0; i < count; ++i)
        std::swap(cells[size_t(i)], cells[size_t(Random::Range(i, count))]);
}

std::shared_ptr<Unit> Tower_Units::CreateUnit(const std::shared_ptr<UnitData>& _unitData, int spawnCellX,
                                              int spawnCellY) {
    // The word class is needed because the member UnitFactory hides the type of the same name.
    class UnitFactory* factory = UnitFactory.TryGet();
    if (!Units) Units.emplace();
    const int n = int(Units->size());
    auto unit = std::make_shared<Tower_Unit>();
    unit->_data = _unitData;
    // The unit joins the list before it has a body, so without a factory the caller still gets a
    // counted unit, only with nothing to show.
    Units->push_back(unit);
    if (!factory) return unit;
    factory->SpawnCat(unit, false, false, OutlineFactor);
    GameObject* body = unit->_body.TryGet();
    if (!body) return unit;
    body->SetName(Format(UnitFactory::CatNameFormat, n));
    body->SetLocalScale(Vec3(BodyScale));
    if (GameObject* shadow = unit->_shadow.TryGet()) {
        shadow->SetName(Format(UnitFactory::CatShadowFormat, n));
        shadow->SetLocalScale(Vec3(ShadowScale));
    }
    // Tower cats wear neither their accessory nor their pet.
    if (GameObject* acce = unit->_acceTrans.TryGet()) GameObject::DestroyImmediate(acce);
    unit->_acceTrans = {};
    if (GameObject* pet = unit->_petTrans.TryGet()) GameObject::DestroyImmediate(pet);
    unit->_petTrans = {};
    unit->_petScript = {};
    // The walk turns the body itself.
    if (NavMeshAgent* agent = unit->_agent.TryGet()) agent->updateRotation = false;
    Teleport(*unit, spawnCellX, spawnCellY);
    return unit;
}

// Moves the body at once and does not check that the cell is free; that is up to the caller.
void Tower_Units::Teleport(Unit& unit, int cellX, int cellY) const {
    if (GameObject* body = unit._body.TryGet())
        body->SetLocalPosition(Stage->GamePosition(GridCoord::Floor, cellX, cellY, 0, 1));
}

bool Tower_Units::IsValidInterationPoint(const Tower_InteractionPoint& InteractionPoint, float maxPosition,
                                         const std::vector<Tower_PropsInfo*>& infos) const {
    const Vec3 p = InteractionPoint.gameObject().position();
    // The spot must lie on the floor's area (by its world x and y).
    if (p.x < 0 || p.x >= maxPosition || p.y < 0 || p.y >= maxPosition) return false;
    const Tower_PropsInfo* own = InteractionPoint.Tower_PropsInfo.TryGet();
    for (const Tower_PropsInfo* info : infos) {
        if (info == own) continue;
        // The special box takes precedence over the general collider; a prop with neither blocks
        // no spot.
        const BoxCollider* box = info->InterationRemoveBox.TryGet();
        if (!box) box = info->Collider();
        if (!box) continue;
        const Bounds bounds = box->bounds();
        // Another prop stands over the spot.
        if (bounds.Contains(Vec3(p.x, box->gameObject().position().y + bounds.center.y, p.z))) return false;
    }
    return true;
}

// Cats are matched by address. A cat without a prop and a unit not found here both give 0.
int Tower_Units::UsingProp(const Unit& unit) const {
    for (const std::shared_ptr<Life>& life : lives_)
        if (life->unit.get() == &unit)
            if (const Tower_PropsInfo* prop = life->propInfo.TryGet()) return prop->AssetIndex;
    return 0;
}

} // namespace mb
