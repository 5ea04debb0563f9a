#include "economy/ForestSize.h"

#include "economy/FlowPort.h"
#include "economy/StagePort.h"
#include "economy/WorkTypes.h"
#include "foundation/AssetManager.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

bool CountsAsBuilt(const Entity_Work::Param& row) {
    return row.type != WorkType::Premium && row.type != WorkType::EventSeason &&
           row.type != WorkType::EventStandard;
}

} // namespace

int ForestSize::GetMapSize() const {
    return Game().mapSize;
}

bool ForestSize::IncreaseMapSize(bool checkOnly) {
    GameData& game = Game();
    if (game.mapSize + 1 >= StagePort::Current().ColorMapCount()) return false;
    if (checkOnly) return true;
    DataManager& dm = DataManager::Instance();
    game.mapSize += 1;
    dm.SaveMapSizeData();
    if (game.maxMapSize < game.mapSize) {
        game.maxMapSize = game.mapSize;
        dm.SaveMaxMapSizeData();
    }
    FlowPort::Current().SendForestEvent(game.mapSize);
    return true;
}

bool ForestSize::SetMapSize(int size) {
    GameData& game = Game();
    if (size < 0 || size > game.maxMapSize) return false;
    game.mapSize = size;
    DataManager::Instance().SaveMapSizeData();
    FlowPort::Current().SendForestEvent(size);
    return true;
}

void ForestSize::SetFieldData(std::vector<Vector2Int> cells, bool visual) {
    (visual ? visualField : field) = std::move(cells);
}

void ForestSize::CheckEmptyField() {
    DataManager& dm = DataManager::Instance();
    existEmptyField = std::any_of(field.begin(), field.end(), [&](Vector2Int cell) {
        return dm.FindWorkData(cell.x, cell.y) == nullptr;
    });
}

void ForestSize::CheckHighestWorkIndex() {
    AssetManager& assets = AssetManager::Instance();
    highestWorkAsset = nextWorkAsset = nullptr;
    for (const auto& record : Game().ltWorkData) {
        const Entity_Work::Param* row = assets.asset_work.list.Find(record->_assetIndex);
        if (!row || !CountsAsBuilt(*row)) continue;
        if (highestWorkAsset && row->costDigit < highestWorkAsset->costDigit) continue;
        highestWorkAsset = row;
    }
    if (!highestWorkAsset) return;
    const Entity_Work::Param* high = highestWorkAsset;
    std::vector<const Entity_Work::Param*> candidates =
        assets.asset_work.list.Where([&](const Entity_Work::Param& row) {
            if (row.eventType != 0 || &row == high || row.costDigit < high->costDigit) return false;
            return row.costDigit > high->costDigit || row.cost > high->cost;
        });
    std::sort(candidates.begin(), candidates.end(),
              [](const auto* a, const auto* b) { return a->costDigit < b->costDigit; });
    nextWorkAsset = candidates.empty() ? high : candidates.front();
}

} // namespace mb
