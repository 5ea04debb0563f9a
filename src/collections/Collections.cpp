/*
 * Records which items of each collection set the player has had, as one flag per position in the
 * set's item list. CheckCollection handles a single gained item, while CheckCollectionAll compares
 * whole sets with what is owned now. The lasting flags sit in the shared game data and are saved
 * after a change; newCollection holds separate, unsaved marks for items just recorded. Abilities
 * are recomputed after the flags are written, because they depend on complete sets.
 */
#include "collections/Collections.h"

#include "collections/CollectionsHudPort.h"
#include "economy/Rewards.h"
#include "foundation/AssetManager.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

// An empty list counts as all set.
bool AllSet(const std::vector<bool>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](bool flag) { return flag; });
}

// A set's flags, made all false for its item count when missing; a saved array shorter than the
// set (the sheet grew since) is lengthened with false flags.
std::vector<bool>& Flags(std::map<int, std::vector<bool>>& sets, int index, size_t count) {
    // The lookup creates a missing set. The array is only ever lengthened, so recorded flags keep
    // their positions.
    std::vector<bool>& flags = sets[index];
    if (flags.size() < count) flags.resize(count, false);
    return flags;
}

// Furniture placed in a room is listed with the unit whose room it is, so ltFurniture alone would
// miss it.
bool HasRoomFurniture(const std::vector<std::shared_ptr<UnitData>>& list, int itemId) {
    return std::any_of(list.begin(), list.end(), [&](const auto& unit) {
        return std::any_of(unit->_furniture.begin(), unit->_furniture.end(),
                           [&](const RoomData& room) { return room._assetIndex == itemId; });
    });
}

template <class List, class Pred>
bool AnyOf(const List& list, Pred pred) {
    return std::any_of(list.begin(), list.end(), [&](const auto& record) { return pred(*record); });
}

} // namespace

bool Collections::IsOwnedForCollection(int kind, int itemId) const {
    const GameData& game = Game();
    switch (kind) {
    case CatTypeKind:
        return AnyOf(game.ltUnitData, [&](const UnitData& u) { return u._type == itemId; });
    case FurnitureKind:
        return AnyOf(game.ltFurniture, [&](const FurnitureData& f) { return f._assetIndex == itemId; }) ||
               HasRoomFurniture(game.ltUnitData, itemId) || HasRoomFurniture(game.ltKittyData, itemId);
    case EquipKind:
        // A piece of equipment below level 1 does not count as owned.
        return AnyOf(game.ltEquipData,
                     [&](const EquipData& e) { return e._assetIndex == itemId && e._level >= 1; });
    // Fish end up here too: ownership cannot be read back for them, so they are recorded only
    // through CheckCollection.
    default:
        return false;
    }
}

bool Collections::CheckCollection(int kind, int itemId, int) {
    DataManager& dm = DataManager::Instance();
    bool changed = false, completed = false, stop = false;
    for (const Entity_Collection::Param* row : AssetManager::Instance().asset_collection.list) {
        if (stop) break;
        if (row->type != kind) continue;
        std::vector<int> items = Rewards::SplitInts(row->value);
        for (size_t p = 0; p < items.size(); ++p) {
            if (items[p] != itemId) continue;
            auto known = Game().collections.find(row->index);
            // Recorded already: later sets wait for the next sweep, and what this call did
            // record before is still stored.
            if (known != Game().collections.end() && p < known->second.size() && known->second[p]) {
                // The break leaves only this set's item loop; the flag ends the loop over the sets
                // at its next turn.
                stop = true;
                break;
            }
            std::vector<bool>& flags = Flags(Game().collections, row->index, items.size());
            flags[p] = true;
            AddNewCollection(row->index, int(p), int(items.size()));
            changed = true;
            // Any set this item completes grants its bonus now, not only the last one touched.
            completed = completed || AllSet(flags);
        }
    }
    if (!changed) return false;
    dm.SaveCollection();
    CollectionsHudPort::Current().SetCollectionDotMark(true);
    // Abilities change only when a set becomes complete, so a partly filled set skips the
    // recomputation.
    if (completed) dm.UpdateAbilityAll();
    return true;
}

void Collections::CheckCollectionAll(int kind, bool nullCheck) {
    // A cat type stays recorded after the last cat of that type is gone, so for cats the sweep
    // only adds.
    if (kind == CatTypeKind) nullCheck = false;
    // IsOwnedForCollection answers false for every fish, so a clearing sweep would wipe all
    // recorded fish.
    if (kind == FishKind) return;
    bool changed = false;
    for (const Entity_Collection::Param* row : AssetManager::Instance().asset_collection.list) {
        if (row->type != kind) continue;
        std::vector<int> items = Rewards::SplitInts(row->value);
        for (size_t p = 0; p < items.size(); ++p) {
            bool owned = IsOwnedForCollection(kind, items[p]);
            auto known = Game().collections.find(row->index);
            bool set = known != Game().collections.end() && p < known->second.size() && known->second[p];
            if (owned && !set) {
                Flags(Game().collections, row->index, items.size())[p] = true;
                // A sweep with nullCheck adds missing flags silently, without marking them as new.
                if (!nullCheck) AddNewCollection(row->index, int(p), int(items.size()));
                changed = true;
            } else if (!owned && set && nullCheck) {
                // The set flag above was read through this iterator, so both the entry and the
                // position exist.
                known->second[p] = false;
                changed = true;
            }
        }
    }
    if (!changed) return;
    // With nullCheck the recomputation is left to the caller; CheckAllCollections does it once
    // after its last kind.
    if (!nullCheck) DataManager::Instance().UpdateAbilityAll();
    DataManager::Instance().SaveCollection();
}

void Collections::CheckAllCollections() {
    for (int kind : CheckCollectionArray)
        CheckCollectionAll(kind, true);
    DataManager::Instance().UpdateAbilityAll();
}

void Collections::AddNewCollection(int index, int subIndex, int subCount) {
    // A negative count becomes 0 first, as its cast to size_t would ask for an enormous array.
    std::vector<bool>& flags = Flags(newCollection, index, size_t(std::max(subCount, 0)));
    if (subIndex >= 0 && size_t(subIndex) < flags.size()) flags[size_t(subIndex)] = true;
}

bool Collections::IsNewCollection(int index, int subIndex) const {
    auto it = newCollection.find(index);
    return it != newCollection.end() && subIndex >= 0 && size_t(subIndex) < it->second.size() &&
           it->second[size_t(subIndex)];
}

// True only when the whole set was recorded since the marks were last cleared. If one of three
// items was recorded earlier, its mark is missing and the answer is false.
bool Collections::IsNewAllCollection(int index) const {
    auto it = newCollection.find(index);
    return it != newCollection.end() && AllSet(it->second);
}

} // namespace mb
