/*
 * Keeps guests, event places, gift rewards, consumable items and finished tutorials in the shared
 * game data. The method that makes a change also saves it, and a repeated add to one of the lists
 * is dropped before anything is saved. Guests carry a sign that GuestOnOff flips, so lookup and
 * removal compare both signs. Consumables are kept as counts by index instead of a list.
 */
#include "collections/GuestsAndItems.h"

#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

DataManager& Whole() {
    return DataManager::Instance();
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

constexpr const char* CatGiftKey = "ltCatgiftData";

} // namespace

void GuestsAndItems::AddGuest(int index) {
    if (IsPossessGuest(index) != 0) return;
    Whole().mGameData.ltGuest.push_back(index);
    Whole().SaveGuest();
}

std::vector<int>& GuestsAndItems::GetGuest() {
    return Whole().mGameData.ltGuest;
}

int GuestsAndItems::GuestOnOff(int position) {
    std::vector<int>& guests = GetGuest();
    if (position < 0 || size_t(position) >= guests.size()) return 0;
    // The reference flips the entry in place, so 4 becomes -4 at the same position and the order
    // of the guests does not change.
    int& entry = guests[size_t(position)];
    entry = -entry;
    Whole().SaveGuest();
    return entry;
}

int GuestsAndItems::IsPossessGuest(int index) const {
    const std::vector<int>& guests = Whole().mGameData.ltGuest;
    if (Contains(guests, index)) return index;
    // Either sign finds the guest: with -4 stored, asking for 4 or for -4 returns -4.
    if (Contains(guests, -index)) return -index;
    return 0;
}

void GuestsAndItems::RemoveGuest(int index) {
    std::vector<int>& guests = GetGuest();
    std::erase_if(guests, [&](int entry) { return entry == index || entry == -index; });
    Whole().SaveGuest();
}

void GuestsAndItems::AddEventPlace(int index) {
    std::vector<int>& places = GetEventPlaces();
    if (Contains(places, index)) return;
    places.push_back(index);
    Whole().SaveEventPlace();
}

std::vector<int>& GuestsAndItems::GetEventPlaces() {
    return Whole().mGameData.ltEventPlace;
}

bool GuestsAndItems::OwnCatGiftReward(int dataIndex) const {
    // A negative index counts as owned, which also makes AddCatgiftReward ignore it.
    return dataIndex < 0 || Contains(Whole().mGameData.ltCatgiftData, dataIndex);
}

void GuestsAndItems::AddCatgiftReward(int dataIndex) {
    if (OwnCatGiftReward(dataIndex)) return;
    DataManager& dm = Whole();
    dm.mGameData.ltCatgiftData.push_back(dataIndex);
    dm.WriteKey(CatGiftKey, dm.mGameData.ltCatgiftData);
}

void GuestsAndItems::AddConsumableItem(int index, int count) {
    // The index operator creates a missing entry at 0 before adding, so a first item needs no
    // special case.
    Whole().mGameData.consumableItem[index] += count;
    Whole().SaveConsumableItem();
}

int GuestsAndItems::GetConsumableItem(int index) const {
    const auto& items = Whole().mGameData.consumableItem;
    auto it = items.find(index);
    return it != items.end() ? it->second : 0;
}

bool GuestsAndItems::ConsumeConsumableItem(int index) {
    auto& items = Whole().mGameData.consumableItem;
    auto it = items.find(index);
    if (it == items.end() || it->second < 1) return false;
    // The entry stays at 0 after the last use, and the check above then refuses the next one.
    --it->second;
    Whole().SaveConsumableItem();
    return true;
}

bool GuestsAndItems::IsTutorialFinish(int index) const {
    return Contains(Whole().mGameData.tutorialFinish, index);
}

bool GuestsAndItems::AddTutorialFinish(int index) {
    // The false return lets a caller tell a first finish from a repeat.
    if (IsTutorialFinish(index)) return false;
    Whole().mGameData.tutorialFinish.push_back(index);
    Whole().SaveTutorialFinish();
    return true;
}

} // namespace mb
