/*
 * Builds the starting player state from declared defaults, the current player, the clock and the
 * balance values. The constructor and a later reset share InitData, so both give the same kind of
 * state.
 */
#include "state/GameData.h"

#include "foundation/BALANCE.h"
#include "foundation/UnbiasedTime.h"
#include "platform/DravellCloudSave.h"

namespace mb {
namespace {
constexpr size_t DailyRewardCount = 3;
constexpr size_t SpecialOrderSize = 3;
constexpr size_t GoldTicketKinds = 3;
constexpr size_t EnergyTicketKinds = 3;
constexpr size_t TreasureTicketKinds = 2;
constexpr size_t ChangeTicketKinds = 2;
} // namespace

GameData::GameData() {
    InitData();
}

std::string GameData::NewGuid() {
    // With no current player the id is an empty string.
    std::optional<dravell::PlayerIdentity> player = dravell::DravellPlayerIdentity::GetCurrentPlayer();
    return player ? player->playerId : std::string();
}

void GameData::InitData() {
    // Everything starts from its declared value; then the few fields that depend on now or the
    // balance values.
    *this = GameData(NoInit{});
    userID = NewGuid();
    // Read once, so both times below rest on the same moment: with a check size of 60, a login at
    // 12:00:00 puts the next check at 12:01:00.
    DateTime now = UnbiasedTime::Instance().Now();
    lastloginTime = now;
    nextCheckTime = now.AddSeconds(BALANCE::s_CheckTimeSize);
    gem = BALANCE::s_InitGem;
    coin = BALANCE::s_InitCoin;
    // These lists start at full length with zeros, so each index below its count is valid from the
    // start.
    dailyReward.assign(DailyRewardCount, 0);
    specialOrder.assign(SpecialOrderSize, 0);
    ticket_gold.assign(GoldTicketKinds, 0);
    ticket_energy.assign(EnergyTicketKinds, 0);
    ticket_treasure.assign(TreasureTicketKinds, 0);
    ticket_change.assign(ChangeTicketKinds, 0);
    createTime = DateTime{};
    nextEventCraneTime = DateTime{};
}

} // namespace mb
