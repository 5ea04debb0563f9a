// The testers' panel's "everything" command and the record-only helpers it is built from: work
// records added without a stage, the tower's props topped up and laid out floor by floor.
#include "ui/options/UI_Master.h"

#include "collections/Achievements.h"
#include "collections/TowerProps.h"
#include "collections/Units.h"
#include "economy/Costs.h"
#include "economy/ForestSize.h"
#include "economy/Production.h"
#include "economy/Recipes.h"
#include "economy/WorkTypes.h"
#include "engine/core/Random.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/Process.h"
#include "foundation/TimedActions.h"
#include "foundation/UnbiasedTime.h"
#include "stage/FieldMap.h"
#include "state/DataManager.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

constexpr const char* AllDataKey = "AllData";
constexpr float AllDataReloadSeconds = 1;
constexpr int PropsEach = 5;
// Tower-info row types: the floor's cell area, its cat count, the floor itself.
constexpr int CellAreaRow = 1, CatCountRow = 2, FloorRow = 3;
// Facing of a tower piece.
constexpr int FaceLeft = 0, FaceRight = 1;

GameData& Game() {
    return DataManager::Instance().mGameData;
}

// The field cells of the forest's size, as the stage's colour map loads them, without a stage.
void ReloadField() {
    ForestSize& forest = ForestSize::Instance();
    std::vector<Vector2Int> cells = FieldMap::Load(forest.GetMapSize());
    forest.SetFieldData(cells, false);
    forest.SetFieldData(std::move(cells), true);
    forest.CheckEmptyField();
}

bool GrowField() {
    ForestSize& forest = ForestSize::Instance();
    if (!forest.IncreaseMapSize(true)) return false;
    forest.IncreaseMapSize(false);
    Achievements::Instance().AddAchieveValue(defAchieveIndex::Expand, 1);
    ReloadField();
    return true;
}

int CookRecords() {
    const Production& production = Production::Instance();
    return int(std::count_if(Game().ltWorkData.begin(), Game().ltWorkData.end(), [&](const auto& data) {
        const Entity_Work::Param* row = data ? production.GetWorkAsset(data->_assetIndex) : nullptr;
        return row && row->type == WorkType::Cook;
    }));
}

int RecordsOf(int assetIndex) {
    return int(
        std::count_if(Game().ltWorkData.begin(), Game().ltWorkData.end(),
                      [assetIndex](const auto& data) { return data && data->_assetIndex == assetIndex; }));
}

bool HasWorker(const std::vector<std::shared_ptr<UnitData>>& list, int workId) {
    return std::any_of(list.begin(), list.end(),
                       [workId](const auto& unit) { return unit && unit->_workId == workId; });
}

const Entity_TowerInfo::Param* TowerRow(int type, int layer) {
    for (const Entity_TowerInfo::Param* row : AssetManager::Instance().asset_TowerInfo.list)
        if (row->type == type && row->targetlayer == layer) return row;
    return nullptr;
}

} // namespace

void UI_Master::AllData() {
    Gated([this] {
        AllEquip();
        SetAllProp(true);
        GetExtraFish();
        ResetAllFurniture();
        AllEventPlace();
        AllLamp();
        AllTheme();
        AllSpecialGuest();
        AllSkin();
        AllWorkData(false);
        AllWorkData(true);
        if (UI_Stage* hud = UI_Stage::Instance())
            while (const Entity_Food::Param* row = hud->CheckRecipeUpgrade())
                if (Recipes::Instance().AddRecipeData(row) <= 0) break;
        AllTowerFloors();
        static const WaitSeconds* reload = Process::WaitSeconds(AllDataReloadSeconds);
        TimedActions::Instance().DoDelayAction(
            AllDataKey, [] { SceneFlow::Instance().MoveScene(SceneFlow::LoadScene); }, reload);
    });
}

// Every floor the tower's sheet names, at its largest area and cat count, with cats moved in as
// far as there are cats, and each empty plane furnished from the props held.
void UI_Master::AllTowerFloors() {
    const bool wallsEmpty = Game().ltArrageLeftWallData.empty() || Game().ltArrageRightWallData.empty();
    const bool floorsEmpty = Game().ltArrageFloorData.empty();
    const bool carpetsEmpty = Game().ltArrageCarpetData.empty();
    TowerProps& tower = TowerProps::Instance();
    Units& units = Units::Instance();
    int catIndex = 0;
    const int rows = int(AssetManager::Instance().asset_TowerInfo.list.size());
    for (int i = 0; i < rows; ++i) {
        if (TowerRow(FloorRow, i)) tower.AddLayerData(i);
        std::shared_ptr<LayerData> layer = tower.GetLayerData(i);
        // A cell-area or cat-count row without its floor has nothing to raise.
        if (!layer) continue;
        if (const auto* area = TowerRow(CellAreaRow, i))
            layer->level_CellArea = int(area->LevelValues().size()) - 1;
        if (const auto* cats = TowerRow(CatCountRow, i)) {
            const std::vector<int>& levels = cats->LevelValues();
            layer->level_CatCount = int(levels.size()) - 1;
            for (int n = levels.empty() ? 0 : levels.back(); n > 0; --n) {
                std::shared_ptr<UnitData> cat = units.GetUnitData(catIndex);
                if (!cat) break;
                cat->_catTowerFloor = i;
                ++catIndex;
            }
        }
        if (wallsEmpty) ArrangeObjectData(i, PropType::Furniture_wall);
        if (floorsEmpty) ArrangeObjectData(i, PropType::Furniture_floor);
        if (carpetsEmpty) ArrangeObjectData(i, PropType::Furniture_carpet);
    }
    DataManager::Instance().SaveLayerData();
    if (catIndex > 0) DataManager::Instance().SaveUnitData();
}

void UI_Master::AllWorkData(bool duplication) {
    const int cooks = CookRecords();
    const auto& rows = AssetManager::Instance().asset_work.list;
    for (size_t k = 0; k < rows.size();) {
        if (!ForestSize::Instance().existEmptyField) {
            if (!GrowField()) return;
            continue;
        }
        const Entity_Work::Param& row = *rows[k];
        bool repeat = false;
        if (row.eventType >= 0) {
            if (!duplication) {
                if (RecordsOf(row.index) == 0) {
                    AddForceWorkData(row);
                    ForestSize::Instance().CheckEmptyField();
                }
            } else if (row.type == WorkType::Material && RecordsOf(row.index) < cooks) {
                const size_t before = Game().ltWorkData.size();
                AddForceWorkData(row);
                ForestSize::Instance().CheckEmptyField();
                // A record that could not be added would be asked for again for ever.
                repeat = Game().ltWorkData.size() > before;
            }
        }
        if (!repeat) ++k;
    }
}

// A work record on a random free cell, at the level the player's copies have reached, free of
// charge and not built; a place that needs a cat gets its cat or kitten record.
void UI_Master::AddForceWorkData(const Entity_Work::Param& row) {
    Production& production = Production::Instance();
    std::vector<Vector2Int> free;
    for (Vector2Int cell : ForestSize::Instance().GetFieldData(false))
        if (!production.FindWorkData(cell.x, cell.y)) free.push_back(cell);
    if (free.empty()) return;
    const Vector2Int cell = free[size_t(Random::Range(0, int(free.size())))];
    const int level = Costs::Instance().GetWorkBuildCost(row).startLevel;
    std::shared_ptr<WorkData> record = production.AddWorkData(row, level, cell.x, cell.y);
    if (!record || !row.is_needUnit()) return;
    Units& units = Units::Instance();
    if (row.type == WorkType::KittyHouse) {
        if (HasWorker(Game().ltKittyData, record->_id)) return;
        record->_lastTargetTime = DateTime{};
        units.AddKittyData(row.needUnit, record->_id);
        return;
    }
    if (HasWorker(Game().ltUnitData, record->_id)) return;
    const int body = units.GetRandomBodyType(-1);
    record->_lastTargetTime = UnbiasedTime::Instance().Now();
    units.AddUnitData(body, record->_id, Game().ltUnitData.empty());
}

// Every prop of the tower held at least five times, or as many as one storage holds when asked.
void UI_Master::SetAllProp(bool maxStorage) {
    TowerProps& tower = TowerProps::Instance();
    bool added = false;
    for (const Entity_TowerProp::Param* row : AssetManager::Instance().asset_TowerProp.list) {
        if (row->eventType < 0) continue;
        std::shared_ptr<PropData> held = tower.GetPropData(row->index);
        const int have = held ? held->haveCount : 0;
        if (have >= PropsEach) continue;
        int count = PropsEach - have;
        if (maxStorage) count = std::max(count, row->maxStorage);
        tower.AddPropData(row->index, count, false);
        added = true;
    }
    if (added) DataManager::Instance().SavePropData();
}

// The floor-th eligible prop of the type goes to that floor, each copy held placed once; wall
// pieces alternate between the left and the right wall.
void UI_Master::ArrangeObjectData(int floor, PropType type) {
    std::vector<const Entity_TowerProp::Param*> rows;
    for (const Entity_TowerProp::Param* row : AssetManager::Instance().asset_TowerProp.list)
        if (row->type == type && row->eventType >= 0) rows.push_back(row);
    if (floor < 0 || size_t(floor) >= rows.size()) return;
    std::shared_ptr<PropData> prop = TowerProps::Instance().GetPropData(rows[size_t(floor)]->index);
    if (!prop) return;
    for (int i = 0; i < prop->haveCount; ++i) {
        auto info = std::make_shared<ObjectInfo>();
        info->Floor = floor;
        info->AssetIndex = prop->assetIndex;
        info->RoundPos = Vector2Int(0, 0);
        info->Rotation = FaceRight;
        if (type == PropType::Furniture_floor) {
            info->Coord = GridCoord::Floor;
        } else if (type == PropType::Furniture_carpet) {
            info->Coord = GridCoord::Carpet;
        } else {
            const bool left = i % 2 == 0;
            info->Coord = left ? GridCoord::LeftWall : GridCoord::RightWall;
            info->Rotation = left ? FaceLeft : FaceRight;
        }
        TowerProps::Instance().AddObjectInfo(info);
    }
}

} // namespace mb
