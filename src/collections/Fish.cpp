/*
 * Keeps caught fish and fishing extras in one list of ids, and moves fish out of it by sale or
 * into the aquarium. Fish ids lie below 100 and extras from 100 up, so sorting puts the extras
 * last and FishCount can tell them apart by value. AddNewFish takes a drawn or given fish, checks
 * for room, then stores or mails it. Methods that change the list save it themselves.
 */
#include "collections/Fish.h"

#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/PopupPort.h"
#include "foundation/RandomHelpers.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

constexpr int ExtrasFrom = 100;
constexpr int Rolls = 1000;
constexpr int OrdinaryFish = 0;
// Fish rows of these types are never caught by a roll.
constexpr int UncaughtTypes[] = {1, 2, 3, 99};
constexpr int JamFirst = 7102, JamLast = 7105, JamItemOffset = 7000;
constexpr int PriceMinutes = 600;

void Sort(std::vector<int>& list) {
    std::sort(list.begin(), list.end());
}

// The first entry of that id goes; false when there is none.
bool RemoveFirst(std::vector<int>& list, int id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

const Entity_Fish::Param* DrawCatch() {
    int roll = RandomHelpers::GetRandom(Rolls);
    std::vector<const Entity_Fish::Param*> candidates;
    for (const Entity_Fish::Param* row : AssetManager::Instance().asset_fish.list) {
        if (std::find(std::begin(UncaughtTypes), std::end(UncaughtTypes), row->type) !=
            std::end(UncaughtTypes))
            continue;
        // The roll runs from 0 to 999, so a row with probability 50 needs 950 or more and
        // qualifies in 50 of 1000 rolls. A high roll admits rare and common rows alike, and one of
        // them is then picked evenly. No candidate means no catch.
        if (row->probability >= Rolls - roll) candidates.push_back(row);
    }
    if (candidates.empty()) return nullptr;
    return candidates[size_t(RandomHelpers::GetRandom(int(candidates.size())))];
}

} // namespace

int Fish::ExtraItemId(int rewardType) {
    if (rewardType == defRewardType::PUDDING) return ExtrasFrom;
    if (rewardType == defRewardType::MACARON) return ExtrasFrom + 1;
    // Types 7102 to 7105 become ids 102 to 105, following pudding at 100 and macaron at 101.
    if (rewardType >= JamFirst && rewardType <= JamLast) return rewardType - JamItemOffset;
    return -1;
}

int Fish::FishCount() const {
    const std::vector<int>& list = Game().ltFish;
    return int(std::count_if(list.begin(), list.end(), [](int id) { return id < ExtrasFrom; }));
}

int Fish::AddNewFish(bool useMail, int fishId) {
    DataManager& dm = DataManager::Instance();
    const Entity_Fish::Param* row =
        fishId == -1 ? DrawCatch() : AssetManager::Instance().asset_fish.list.Find(fishId);
    if (!row || row->type != OrdinaryFish) return -1;
    if (FishCount() >= MAX::FISHINVEN) {
        // With mail allowed a full inventory still returns the id, so the result does not tell a
        // caller whether the fish was stored or mailed.
        if (!useMail) return -1;
        dm.AddMail(defMailType::OverFlow, defRewardType::FISH, row->index, "msg_fullFish", true);
        return row->index;
    }
    dm.CheckCollection(Collections::FishKind, row->index, 0);
    Game().ltFish.push_back(row->index);
    Sort(Game().ltFish);
    dm.SaveFish();
    return row->index;
}

void Fish::AddOtherFishItem(int rewardType, int count, bool mail) {
    DataManager& dm = DataManager::Instance();
    if (mail) {
        dm.AddMail(defMailType::Shopping, rewardType, count, "", true);
        return;
    }
    int id = ExtraItemId(rewardType);
    if (id < 0) return;
    std::vector<int>& list = Game().ltFish;
    int current = int(std::count(list.begin(), list.end(), id));
    int total = current + count;
    // With a cap of 10, say, 8 held plus 5 stores 10 and mails 3.
    if (total > MAX::PUDDING) {
        dm.AddMail(defMailType::OverFlow, rewardType, total - MAX::PUDDING, "msg_fullItem", true);
        total = MAX::PUDDING;
    }
    if (total > current) list.insert(list.end(), size_t(total - current), id);
    // A negative count ends up here: 2 held and a count of -3 give a total of -1 and three passes,
    // the last of which finds nothing to remove.
    for (int i = total; i < current; ++i)
        RemoveFirst(list, id);
    dm.SaveFish();
}

bool Fish::RemoveFish(int position) {
    std::vector<int>& list = Game().ltFish;
    if (position < 0 || size_t(position) >= list.size()) return false;
    list.erase(list.begin() + position);
    Sort(list);
    DataManager::Instance().SaveFish();
    return true;
}

BigNumber Fish::GetFishPrice(const Entity_Fish::Param& row) {
    return DataManager::Instance().GetAverageGoldIncome() * float(row.heartValue) * float(PriceMinutes);
}

bool Fish::SellFish(int position, const Entity_Fish::Param* row) {
    std::vector<int>& list = Game().ltFish;
    if (!row || position < 0 || size_t(position) >= list.size()) return false;
    // The position is only checked for range; the entry taken is the first with the row's id, and
    // entries with equal ids are interchangeable.
    if (!RemoveFirst(list, row->index)) return false;
    DataManager& dm = DataManager::Instance();
    // The gold is stored by its own writer; the fish list must be stored with it.
    dm.SaveFish();
    dm.AddGold(GetFishPrice(*row), true);
    return true;
}

bool Fish::MoveToAqua(int position, const Entity_Fish::Param* row) {
    std::vector<int>& list = Game().ltFish;
    if (!row || position < 0 || size_t(position) >= list.size()) return false;
    auto& aquarium = Game().ltAquaFish;
    auto it = std::find_if(aquarium.begin(), aquarium.end(),
                           [&](const auto& fish) { return fish->_assetIndex == row->index; });
    // The limit is per kind: with group 3 a fourth fish is refused. It is tested before the
    // removal, so a refusal leaves the fish in the inventory.
    if (it != aquarium.end() && (*it)->_count >= row->group) {
        PopupPort::Current().Toast(Localization::Get("msg_fullAqua"));
        return false;
    }
    if (!RemoveFirst(list, row->index)) return false;
    if (it != aquarium.end()) {
        ++(*it)->_count;
    } else {
        auto fish = std::make_shared<AquaFishData>();
        fish->_assetIndex = row->index;
        fish->_count = 1;
        aquarium.push_back(fish);
    }
    DataManager& dm = DataManager::Instance();
    // Both lists changed, so both are saved, and the bonus call comes once the new count is in
    // place.
    dm.SaveAquaFish();
    dm.SaveFish();
    dm.CalculateAquaBonus();
    return true;
}

} // namespace mb
