/*
 * Changes and reads the currency fields in the shared game data. Gold and energy go through
 * AddBig, the four capped currencies through AddCapped and the time tickets through AddTimeTicket,
 * and these share one order: compute the new total, refuse it if it would be negative, stop if
 * this is only a check, then write, save and refresh. ConsumeMoney sits on top and picks the adder
 * from a money type. Callers that need several conditions to hold can ask with add false first and
 * repeat the call with add true.
 */
#include "economy/Currencies.h"

#include "economy/FlowPort.h"
#include "economy/HudPort.h"
#include "foundation/Constants.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/PopupPort.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

constexpr int TravelPointCap = 999999;

GameData& Game() {
    return DataManager::Instance().mGameData;
}

// The money effect starts at the pressed button only for a gain in the forest stage.
std::optional<Vec2> EffectFrom(bool gain) {
    if (!gain || !FlowPort::Current().IsStageScene()) return std::nullopt;
    return HudPort::Current().PressedButtonPosition();
}

// Works directly on the stored value, since held refers into the game data. A price is a negative
// amount, and spending down to exactly zero is accepted. The shortage popup appears only on a real
// attempt, so a check with add false stays silent.
bool AddBig(BigNumber& held, BigNumber amount, bool add, int moneyType) {
    if ((held + amount).IsNegative()) {
        if (add) GameExtensions::GetShortGoodsPopup(moneyType, false, "");
        return false;
    }
    if (!add) return true;
    // The field has to change before the save and the HUD refresh, because neither is handed the
    // new value.
    held = held + amount;
    DataManager& dm = DataManager::Instance();
    if (moneyType == defMoneyType::GOLD)
        dm.SaveGoldData();
    else
        dm.SaveEnergyData();
    // The tower shows no gold or energy.
    if (FlowPort::Current().IsStageScene()) {
        std::optional<Vec2> from = EffectFrom(amount.IsPositive());
        if (moneyType == defMoneyType::GOLD)
            HudPort::Current().RefreshGoldUI(from);
        else
            HudPort::Current().RefreshEnergyUI(from);
    }
    return true;
}

// Runs after the field has been written. Gem, coin and play point counters are refreshed in both
// the stage and the tower scene, but EffectFrom gives a start position only in the stage.
void StoreAndShow(int moneyType, bool gain) {
    DataManager& dm = DataManager::Instance();
    HudPort& hud = HudPort::Current();
    bool shown = FlowPort::Current().IsStageScene() || FlowPort::Current().IsTowerScene();
    std::optional<Vec2> from = EffectFrom(gain);
    switch (moneyType) {
    case defMoneyType::GEM:
        dm.SaveGemData();
        if (shown) hud.RefreshGemUI(from);
        break;
    case defMoneyType::COIN:
        dm.SaveCoinData();
        if (shown) hud.RefreshCoinUI(from);
        break;
    case defMoneyType::PLAY_POINT:
        dm.SavePlayPointData();
        if (shown) hud.RefreshPointUI(from);
        break;
    // Travel points arrive here; they are saved without a HUD refresh. A new capped currency needs
    // its own case, or the travel points would be saved in its place.
    default:
        dm.SaveTravelPoint();
        break;
    }
}

} // namespace

bool Currencies::AddGold(BigNumber amount, bool add) {
    return AddBig(Game().gold, amount, add, defMoneyType::GOLD);
}
bool Currencies::AddGold(int amount, bool add) {
    // A float holds whole numbers exactly up to 16,777,216; larger amounts may be rounded.
    return AddGold(BigNumber(float(amount), 0), add);
}
bool Currencies::AddEnergy(BigNumber amount, bool add) {
    return AddBig(Game().energy, amount, add, defMoneyType::ENERGY);
}
bool Currencies::AddEnergy(int amount, bool add) {
    return AddEnergy(BigNumber(float(amount), 0), add);
}

// A gain above the cap still succeeds and the excess is dropped: with 90 held, a cap of 100 and an
// amount of 20, the field becomes 100 and the result is true.
bool Currencies::AddCapped(int& held, int amount, bool add, int moneyType, int cap) {
    // The sum is taken in 64 bits so that two large int values cannot overflow before the cap is
    // applied.
    int64_t sum = int64_t(held) + amount;
    if (sum < 0) {
        if (add) GameExtensions::GetShortGoodsPopup(moneyType, false, "");
        return false;
    }
    if (!add) return true;
    held = int(std::min<int64_t>(sum, cap));
    StoreAndShow(moneyType, amount > 0);
    return true;
}

bool Currencies::AddGem(int amount, bool add) {
    return AddCapped(Game().gem, amount, add, defMoneyType::GEM, MAX::GEM);
}
bool Currencies::AddCoin(int amount, bool add) {
    return AddCapped(Game().coin, amount, add, defMoneyType::COIN, MAX::COIN);
}
bool Currencies::AddPlayPoint(int amount, bool add) {
    return AddCapped(Game().playPoint, amount, add, defMoneyType::PLAY_POINT, MAX::PLAYPOINT);
}
bool Currencies::AddTravelPoint(int amount, bool add) {
    return AddCapped(Game().travelPoint, amount, add, defMoneyType::TRAVEL_POINT, TravelPointCap);
}

// Shared by gold and energy tickets, with gold choosing the slot list. A shortfall returns false
// without a popup. The at() call throws for a slot outside the list, which also covers the
// unchecked write further down.
bool Currencies::AddTimeTicket(int slot, int amount, bool add, bool gold) {
    std::vector<int>& slots = gold ? Game().ticket_gold : Game().ticket_energy;
    int64_t sum = int64_t(slots.at(size_t(slot))) + amount;
    if (sum < 0) return false;
    if (!add) return true;
    // With a limit of 99, 97 held and 5 added, the sum is 102 and the surplus 3. In slot 1 that
    // pays 3 * 10800 = 32400 seconds of income, and the slot keeps 99.
    if (sum > MAX::TICKET) {
        int surplus = int(sum - MAX::TICKET);
        DataManager::Instance().GetReward(gold ? defRewardType::GOLD_TIME : defRewardType::ENERGY_TIME,
                                          surplus * TicketSeconds[slot], false, "", false, false);
        PopupPort::Current().Toast(Localization::Format("mas_ticketsAutoUsed", surplus));
        sum = MAX::TICKET;
    }
    slots[size_t(slot)] = int(sum);
    if (gold)
        DataManager::Instance().SaveTicketGold();
    else
        DataManager::Instance().SaveTicketEnergy();
    return true;
}

bool Currencies::AddTicketGold(int slot, int amount, bool, bool add) {
    return AddTimeTicket(slot, amount, add, true);
}
bool Currencies::AddTicketEnergy(int slot, int amount, bool, bool add) {
    return AddTimeTicket(slot, amount, add, false);
}

// Unlike the time tickets, a gain that would pass the limit is refused as a whole: with a limit of
// 99, 98 held plus 2 changes nothing and returns false.
bool Currencies::AddTicketTreasure(int slot, int amount, bool, bool add) {
    std::vector<int>& slots = Game().ticket_treasure;
    int64_t sum = int64_t(slots.at(size_t(slot))) + amount;
    if (sum < 0 || sum > MAX::TICKET) return false;
    if (!add) return true;
    slots[size_t(slot)] = int(sum);
    DataManager::Instance().SaveTicketTreasure();
    return true;
}

bool Currencies::ConsumeMoney(int moneyType, int amount, bool add) {
    // Prices are negative, so a positive amount is rejected before it could act as a gain. Zero
    // passes.
    if (amount > 0) return false;
    switch (moneyType) {
    case defMoneyType::GOLD:
        return AddGold(amount, add);
    case defMoneyType::ENERGY:
        return AddEnergy(amount, add);
    case defMoneyType::GEM:
        return AddGem(amount, add);
    case defMoneyType::COIN:
        return AddCoin(amount, add);
    case defMoneyType::PLAY_POINT:
        return AddPlayPoint(amount, add);
    case defMoneyType::TRAVEL_POINT:
        return AddTravelPoint(amount, add);
    case defMoneyType::TICKET_GOLD1:
    case defMoneyType::TICKET_GOLD3:
    case defMoneyType::TICKET_GOLD6:
        // The slot is the distance from the first ticket type, which needs the three type values
        // to be consecutive and in slot order.
        return AddTicketGold(moneyType - defMoneyType::TICKET_GOLD1, amount, false, add);
    case defMoneyType::TICKET_ENERGY1:
    case defMoneyType::TICKET_ENERGY3:
    case defMoneyType::TICKET_ENERGY6:
        return AddTicketEnergy(moneyType - defMoneyType::TICKET_ENERGY1, amount, false, add);
    default:
        return false;
    }
}

BigNumber Currencies::GetGold() const {
    return Game().gold;
}
BigNumber Currencies::GetEnergy() const {
    return Game().energy;
}
int Currencies::GetGem() const {
    return Game().gem;
}
int Currencies::GetCoin() const {
    return Game().coin;
}
int Currencies::GetPlayPoint() const {
    return Game().playPoint;
}
int Currencies::GetTravelPoint() const {
    return Game().travelPoint;
}

// With save false the points change in memory only, and storing them is left to the caller.
void Currencies::AddVipPoint(int amount, bool save) {
    if (amount < 1) return;
    Game().vipPoint += amount;
    if (save) DataManager::Instance().SaveVIPPoint();
}

// A count that lands on exactly zero keeps its entry: 2 held with a change of -2 stays as 0, while
// -3 erases it.
void Currencies::AddSpecialItem(int type, int change) {
    std::map<int, int>& items = Game().specialItem;
    auto it = items.find(type);
    if (it != items.end()) {
        // A count that would fall below zero drops the entry; it is stored too, so the items do
        // not come back at the next start.
        if (it->second + change < 0)
            items.erase(it);
        else
            it->second += change;
    } else {
        if (change < 0) return;
        items[type] = change;
    }
    DataManager::Instance().SaveSpecialItem();
}

// Looks up with find, because operator[] would insert an entry for each type asked about.
int Currencies::GetSpecialItem(int type) const {
    auto it = Game().specialItem.find(type);
    return it == Game().specialItem.end() ? 0 : it->second;
}

void Currencies::ResetFakeAdsCount() {
    Game().fakeAdsCount = 0;
    DataManager::Instance().SaveFakeAdsCount();
}

} // namespace mb
