/*
 * Keeps a whole trip in two fields of the house's work record: _currentValue holds the packed
 * items as one number, _lastTargetTime the return time. GotoKittyTravel writes both. Once the time
 * has been cleared, ReturnKittyFromTravel reads the items back to draw a pet and a destination;
 * while the time still stands, CancelTravel turns them into refunds instead. Both end the trip by
 * setting the code to 0.
 */
#include "collections/KittenTrips.h"

#include "economy/FlowPort.h"
#include "economy/HudPort.h"
#include "foundation/AssetManager.h"
#include "foundation/Ids.h"
#include "foundation/ListContains.h"
#include "foundation/RandomHelpers.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

namespace mb {
namespace {

// A trip's code holds each packed item's row index as one base-1000 digit, by the item's kind.
constexpr int CodeBase = 1000;
constexpr int NoTrip = 0;
constexpr int Tenths = 10;
// Draws of ten: a snack brings a pet from 2 up, and one of its own snack type from 4 up; without a
// snack a pet comes only on 0. An essential leads to its own kind of place from 2 up.
constexpr int PetWithSnack = 2, SameSnackPet = 4, PetWithoutSnack = 0, OwnDestination = 2;
constexpr int DestinationTypes = 5;

const Entity_TravelItem::Param* ItemRow(int rowIndex) {
    return AssetManager::Instance().asset_TravelItem.list.Find(rowIndex);
}

// Reward ids of travel items are row indexes shifted by TRAVEL_ITEM_BEGIN; CancelTravel adds the
// shift back for its refunds. An id without a row gives null, which the callers treat as no travel
// item.
const Entity_TravelItem::Param* ItemOfReward(int rewardId) {
    return ItemRow(rewardId - defRewardType::TRAVEL_ITEM_BEGIN);
}

// Divides away the digits of the lower kinds. The ticket's digit is the top one, so what remains
// is taken whole and may exceed 999.
int Digit(int code, int kind) {
    for (int i = 0; i < kind; ++i)
        code /= CodeBase;
    return kind == int(Travel_ItemType::Transport_Ticket) ? code : code % CodeBase;
}

// The item of one kind packed for the trip; a digit of 0 is none packed.
const Entity_TravelItem::Param* Packed(int code, Travel_ItemType kind) {
    int rowIndex = Digit(code, int(kind));
    return rowIndex == 0 ? nullptr : ItemRow(rowIndex);
}

// Row 7 of kind 1 adds 7000 to the code and row 12 of kind 0 adds 12; the sum 7012 splits back
// into 7 and 12. Below the top kind a row index must stay under 1000, or it would carry into the
// next digit.
int DigitValue(int rowIndex, int kind) {
    for (int i = 0; i < kind; ++i)
        rowIndex *= CodeBase;
    return rowIndex;
}

std::shared_ptr<UnitData> KittenOf(const WorkData& house) {
    for (const auto& kitten : DataManager::Instance().mGameData.ltKittyData)
        if (kitten && kitten->_workId == house._id) return kitten;
    return nullptr;
}

// One of the list, drawn only when there is a choice.
int Pick(const std::vector<int>& list) {
    // The list must hold at least one entry; DrawPet and DrawDestination rule out an empty one
    // before they call.
    return list.size() == 1 ? list[0] : list[size_t(RandomHelpers::GetRandom(int(list.size())))];
}

void TellTripButton() {
    if (FlowPort::Current().IsStageScene()) HudPort::Current().CheckTripBtn();
}

} // namespace

void KittenTrips::AddTravelItem(int rewardId, int count) {
    if (ItemOfReward(rewardId)) DataManager::Instance().AddSpecialItem(rewardId, count);
}

int KittenTrips::GetTravelItem(int rewardId) const {
    return ItemOfReward(rewardId) ? DataManager::Instance().GetSpecialItem(rewardId) : 0;
}

bool KittenTrips::IsKittyHouse(const WorkData& house) const {
    const Entity_Work::Param* row = AssetManager::Instance().asset_work.list.Find(house._assetIndex);
    return row && row->type == defWorkType::Kitty_House;
}

bool KittenTrips::GotoKittyTravel(WorkData& house, const std::vector<int>& rewardIds) {
    if (rewardIds.empty()) return false;
    // The list is static and outlives the call, so what an earlier start left in it must go before
    // kinds are compared.
    ItemCounts.clear();
    int code = 0, cut = 0;
    for (int id : rewardIds) {
        const Entity_TravelItem::Param* item = ItemOfReward(id);
        // This loop only checks and adds up. Items are spent in the next loop, once all of them
        // have passed, so a refusal here costs nothing.
        if (!item || ListContains(ItemCounts, item->type)) return false;
        ItemCounts.push_back(item->type);
        code += DigitValue(item->index, item->type);
        cut += item->DecreaseTime();
    }
    for (int id : rewardIds)
        AddTravelItem(id, -1);
    const Entity_Work::Param* row = AssetManager::Instance().asset_work.list.Find(house._assetIndex);
    // A house time of 3600 with cuts of 600 and 300 leaves 2700 seconds. Cuts larger than the
    // house time give a return time already past.
    double seconds = double((row ? row->completeTime : 0) - cut);
    house._currentValue = code;
    house._lastTargetTime = UnbiasedTime::Instance().Now().AddSeconds(seconds);
    DataManager::Instance().SaveWorkData();
    return true;
}

// One draw decides both whether a pet comes and which kind is preferred. With a snack, 0 and 1
// bring none, 2 and 3 prefer a pet of another snack type, and 4 to 9 prefer the snack's own. The
// result is an equip row index, or 0 for no pet.
int KittenTrips::DrawPet(const Entity_TravelItem::Param* snack) const {
    int a = RandomHelpers::GetRandom(Tenths);
    bool comes = snack ? a >= PetWithSnack : a == PetWithoutSnack;
    if (!comes) return 0;
    DataManager& dm = DataManager::Instance();
    std::vector<int> same, other, all;
    for (const Entity_Equip::Param* row : AssetManager::Instance().asset_equip.list) {
        // Only equipment with a snack type can come along as a pet, and the player must own it at
        // level 1 or higher.
        if (int(row->K_Travel_SnackType()) <= 0) continue;
        auto owned = dm.GetEquipData(*row);
        if (!owned || owned->_level < 1) continue;
        all.push_back(row->index);
        bool sameType = snack && row->K_Travel_SnackType() == snack->SnackType();
        (sameType ? same : other).push_back(row->index);
    }
    if (all.empty()) return 0;
    if (!snack) return Pick(all);
    bool wantSame = a >= SameSnackPet;
    const std::vector<int>& first = wantSame ? same : other;
    // When the preferred list is empty the other one serves. It cannot be empty too, because each
    // pet in the full list went into one of the two.
    return Pick(first.empty() ? (wantSame ? other : same) : first);
}

int KittenTrips::DrawDestination(const Entity_TravelItem::Param* essential) const {
    int type;
    if (!essential) {
        type = RandomHelpers::GetRandom(DestinationTypes);
    } else {
        int own = int(essential->DestType());
        if (RandomHelpers::GetRandom(Tenths) >= OwnDestination) {
            type = own;
        } else {
            // One of the other four kinds, each as likely.
            type = RandomHelpers::GetRandom(DestinationTypes - 1);
            // Skips over the essential's own kind: with own = 2 the draws 0, 1, 2, 3 become 0, 1,
            // 3, 4.
            if (type >= own) ++type;
        }
    }
    std::vector<int> places;
    for (const Entity_TravelDestination::Param* row : AssetManager::Instance().asset_TravelDestination.list)
        if (row->type == type) places.push_back(row->index);
    // -1 tells the caller that the sheet has no place of the drawn kind.
    return places.empty() ? -1 : Pick(places);
}

std::shared_ptr<TravelPhotoData> KittenTrips::ReturnKittyFromTravel(WorkData& house) {
    // A default return time together with a nonzero code is what marks a trip as back; a time
    // still set means the kitten is travelling.
    if (!IsKittyHouse(house) || house._currentValue == NoTrip || house._lastTargetTime != DateTime{})
        return nullptr;
    auto kitten = KittenOf(house);
    if (!kitten) return nullptr;
    int code = house._currentValue;
    const Entity_TravelItem::Param* snack = Packed(code, Travel_ItemType::Snack);
    const Entity_TravelItem::Param* essential = Packed(code, Travel_ItemType::Essential);
    int pet = DrawPet(snack);
    int destination = DrawDestination(essential);
    DataManager& dm = DataManager::Instance();
    auto photo = dm.AddTravelPhotoData(kitten.get(), destination, pet);
    // The code is cleared only once a photo exists. Without one the trip stays open, and a later
    // call draws pet and destination afresh.
    if (photo) {
        house._currentValue = NoTrip;
        dm.SaveWorkData();
    }
    TellTripButton();
    return photo;
}

bool KittenTrips::CancelTravel(WorkData& house, bool check) {
    if (!IsKittyHouse(house) || house._currentValue == NoTrip) return false;
    if (house._lastTargetTime == DateTime{}) return false;
    // The question alone ends here, before anything is refunded or cleared.
    if (check) return true;
    for (Travel_ItemType kind :
         {Travel_ItemType::Snack, Travel_ItemType::Essential, Travel_ItemType::Transport_Ticket})
        if (const Entity_TravelItem::Param* item = Packed(house._currentValue, kind))
            AddTravelItem(defRewardType::TRAVEL_ITEM_BEGIN + item->index, 1);
    // Must follow the refunds, which read their items from this code. Clearing it also makes a
    // second cancel return false, so nothing is refunded twice.
    house._currentValue = NoTrip;
    DataManager::Instance().SaveWorkData();
    TellTripButton();
    return true;
}

} // namespace mb
