/*
 * Tracks how far the forest has grown and which work the player could build next. Expanding or
 * choosing a size writes the size to the game data, saves it and reports it through the flow port.
 * CheckEmptyField and CheckHighestWorkIndex cache their answers in members, so they have to run
 * again after the field or the built works change. CheckBuildWork computes a fresh offer from the
 * gold held, the works on the stage and the next work in cost order.
 */
#include "economy/ForestSize.h"

#include "collections/Achievements.h"
#include "economy/FlowPort.h"
#include "economy/StagePort.h"
#include "economy/WorkTypes.h"
#include "foundation/AssetManager.h"
#include "foundation/Ids.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

#include <algorithm>
#include <utility>

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

// Premium and event works are left out so that owning one does not push the cost progress forward.
bool CountsAsBuilt(const Entity_Work::Param& row) {
    return row.type != WorkType::Premium && row.type != WorkType::EventSeason &&
           row.type != WorkType::EventStandard;
}

} // namespace

int ForestSize::GetMapSize() const {
    return Game().mapSize;
}

// Sizes count from 0, so with 5 colour maps the last size is 4 and a further step is refused.
// checkOnly answers before anything is changed.
bool ForestSize::IncreaseMapSize(bool checkOnly) {
    GameData& game = Game();
    if (game.mapSize + 1 >= StagePort::Current().ColorMapCount()) return false;
    if (checkOnly) return true;
    DataManager& dm = DataManager::Instance();
    game.mapSize += 1;
    dm.SaveMapSizeData();
    // The maximum only rises here. It is kept apart from the current size because SetMapSize may
    // go back to a smaller one.
    if (game.maxMapSize < game.mapSize) {
        game.maxMapSize = game.mapSize;
        dm.SaveMaxMapSizeData();
    }
    FlowPort::Current().SendForestEvent(game.mapSize);
    return true;
}

bool ForestSize::ExtendForest() {
    if (!IncreaseMapSize(false)) return false;
    DataManager& dm = DataManager::Instance();
    dm.AddAchieveValue(defAchieveIndex::Expand, 1);
    // IncreaseMapSize has already raised the size, so 1 means the step from 0 was just made.
    if (GetMapSize() == 1)
        dm.AddMail(defMailType::Event, defRewardType::GOLD, FirstExpansionGold, "event_expand", true);
    return true;
}

// Moves freely between 0 and the largest size reached, without touching that maximum.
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

// Looks at the real field only, not the visual one. An empty cell list gives false.
void ForestSize::CheckEmptyField() {
    DataManager& dm = DataManager::Instance();
    existEmptyField = std::any_of(field.begin(), field.end(), [&](Vector2Int cell) {
        return dm.FindWorkData(cell.x, cell.y) == nullptr;
    });
}

// Both pointers are cleared first, so a forest without a counted work leaves them null. Among
// works with equal costDigit the last record wins.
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
            // costDigit outranks cost. With the highest work at digit 3 and cost 5, a row at digit
            // 3 and cost 8 qualifies, digit 3 and cost 2 does not, and digit 4 and cost 1 does.
            if (row.eventType != 0 || &row == high || row.costDigit < high->costDigit) return false;
            return row.costDigit > high->costDigit || row.cost > high->cost;
        });
    std::sort(candidates.begin(), candidates.end(),
              [](const auto* a, const auto* b) { return a->costDigit < b->costDigit; });
    // When nothing costs more, the highest work stands in as its own next work, so CheckBuildWork
    // still has an upper bound.
    nextWorkAsset = candidates.empty() ? high : candidates.front();
}

// Collects two answers in one pass: the cheapest work still open, affordable or not, and the
// affordable one with the lowest costDigit. Without a next work the first loop offers nothing.
ForestSize::BuildOffer ForestSize::CheckBuildWork() const {
    DataManager& dm = DataManager::Instance();
    const StagePort& stage = StagePort::Current();
    BuildOffer offer;
    const BigNumber gold = dm.GetGold();
    const int cooks = stage.GetCookWorkCount();
    const Entity_Work::Param* next = GetNextWorkAsset();
    const auto& rows = AssetManager::Instance().asset_work.list;
    bool first = true;
    for (const auto& row : rows) {
        // Passes over the first row of the sheet, whatever it holds.
        if (std::exchange(first, false)) continue;
        if (!next || row->costDigit > next->costDigit || row->eventType != 0 || row->cost == 0) continue;
        std::vector<std::shared_ptr<WorkData>> same;
        for (const std::shared_ptr<WorkData>& record : dm.GetWorkDataAll())
            if (record->_assetIndex == row->index) same.push_back(record);
        // Material works may be built once per cooking work, other types once. With 2 cooking
        // works, a material work that already has 2 copies is skipped.
        const size_t limit = row->type == WorkType::Material ? size_t(std::max(cooks, 0)) : 1;
        if (same.size() >= limit) continue;
        const BigNumber price = dm.GetWorkBuildCost(*row, same).price;
        // A zero nextCost marks that no price has been taken yet.
        if (offer.nextCost.IsZero() || price < offer.nextCost) {
            offer.nextCost = price;
            offer.nextAsset = row;
        }
        if (gold >= price && (!offer.buildNow || row->costDigit < offer.buildNow->costDigit))
            offer.buildNow = row;
    }
    // An owned premium or kitty house work that is not yet on the stage replaces the gold choice,
    // and the first match in sheet order wins.
    for (const auto& row : rows) {
        if (row->eventType <= 0) continue;
        if (row->type != WorkType::KittyHouse && row->type != WorkType::Premium) continue;
        if (!dm.IsPossessPremium(*row) || stage.HasWork(row->index)) continue;
        offer.buildNow = row;
        break;
    }
    return offer;
}

} // namespace mb
