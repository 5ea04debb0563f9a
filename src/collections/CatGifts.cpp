/*
 * Picks a cat's gift, hands it over and counts it for the missions. Open tries the running season
 * event first and falls back to the gift table when the event yields nothing, whether through
 * chance or because its rewards are used up. Event rewards already given are remembered by row
 * index in the season's normal reward list, which keeps each from coming twice. Both paths pay
 * through Give, so a returned Gift describes something the player already has and callers must not
 * grant it again.
 */
#include "collections/CatGifts.h"

#include "collections/SeasonMissions.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/GameExtensions.h"
#include "foundation/RandomHelpers.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "foundation/sheets/ShopKinds.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

DataManager& Data() {
    return DataManager::Instance();
}

bool Given(const EventData& event, int index) {
    const auto& given = event._rewardComplete_normal;
    return std::find(given.begin(), given.end(), index) != given.end();
}

// The record is saved even when the index was already noted.
void Record(EventData& event, int index) {
    if (!Given(event, index)) event._rewardComplete_normal.push_back(index);
    Data().SaveSeasonEvent();
}

CatGifts::Gift Give(int type, int value, bool forceAmount) {
    Data().GetReward(type, value, false, "", false, false);
    return {type, value, GameExtensions::IsMoneyType(type), forceAmount};
}

// The first gift of the event: noted and saved before anything else is decided.
bool TakeFirst(EventData& event) {
    // True just once per event record, as the flag is set and saved on the first call.
    if (event._isAlreadyCatGift) return false;
    event._isAlreadyCatGift = true;
    Data().SaveSeasonEvent();
    return true;
}

std::vector<const Entity_SeasonEvent::Param*> EventRows(int season) {
    std::vector<const Entity_SeasonEvent::Param*> rows;
    for (const Entity_SeasonEvent::Param* row : AssetManager::Instance().asset_seasonEvent.list)
        if (row->season == season) rows.push_back(row);
    return rows;
}

bool JudgeChance() {
    return RandomHelpers::JudgeRate(Singleton<BALANCE>::Instance().CatGift_Chance);
}

bool LimitedAndOwned(const Entity_CatGift::Param& row) {
    return row.IsLimited() && Data().IsOwnItem(row.rewardType, row.rewardValue, row.dataIndex);
}

// Empty when no season event is active, so the table's probabilities are asked for without a
// season.
std::optional<int> RunningSeason() {
    if (!Data().IsSeasonEventActive()) return std::nullopt;
    return Data().GetSeasonEvent()._index;
}

} // namespace

std::optional<CatGifts::Gift> CatGifts::Open() {
    std::optional<Gift> gift = FromEvent();
    if (!gift) gift = FromTable();
    // Missions count only a gift that was really given.
    if (gift) CountMissions();
    return gift;
}

std::optional<CatGifts::Gift> CatGifts::FromEvent() {
    DataManager& dm = Data();
    if (!dm.IsSeasonEventActive()) return std::nullopt;
    EventData& event = dm.GetSeasonEvent();
    if (!AssetManager::Instance().asset_seasonEvent.IsCatGiftEvent(event._index)) return std::nullopt;
    const std::vector<const Entity_SeasonEvent::Param*> rows = EventRows(event._index);
    // The list holds one entry per reward given, so its size tells how many rows are used up.
    const int given = int(event._rewardComplete_normal.size());
    if (event._index == EventItemEvent) {
        if (int(rows.size()) <= given) return std::nullopt;
        // TakeFirst runs before the chance is judged, so the first gift is noted whatever the roll
        // says. A failed roll only stops later gifts.
        const bool first = TakeFirst(event);
        if (!JudgeChance() && !first) return std::nullopt;
        return Give(defRewardType::EVENTITEM, Singleton<BALANCE>::Instance().CatGift_Amount, false);
    }
    const bool getRowEvent = event._index == GetRowEvent;
    // In the catch-the-row event the row to catch is never a gift.
    const auto getRow =
        std::find_if(rows.begin(), rows.end(), [](const auto* r) { return r->actionType == GetAction; });
    const int excluded = getRowEvent ? 1 : 0;
    // The row to catch doesn't count as available: with 8 rows and 7 given, 8 - 1 <= 7 ends the
    // event's gifts.
    if (int(rows.size()) - excluded <= given) return std::nullopt;
    bool firstChoice = false;
    if (getRowEvent) {
        firstChoice = TakeFirst(event);
        if (!JudgeChance() && !firstChoice) return std::nullopt;
    } else {
        // Other events don't use the flag here; an empty list of given rewards marks the first
        // gift.
        firstChoice = given == 0;
        if (!JudgeChance() && !firstChoice) return std::nullopt;
    }
    std::vector<const Entity_SeasonEvent::Param*> candidates;
    for (const Entity_SeasonEvent::Param* row : rows) {
        if (getRowEvent && getRow != rows.end() && row->index == (*getRow)->index) continue;
        if (!Given(event, row->index)) candidates.push_back(row);
    }
    if (candidates.empty()) return std::nullopt;
    // The number is drawn for the first gift too, but that gift takes the first remaining row in
    // sheet order.
    const int drawn = RandomHelpers::GetRandom(int(candidates.size()));
    const Entity_SeasonEvent::Param* row = candidates[firstChoice ? 0 : size_t(drawn)];
    Gift gift = Give(row->rewardType, row->rewardValue, false);
    Record(event, row->index);
    return gift;
}

// A share of 200 lets a row in from 1000 - 200 = 800 upwards, so for 200 of the 1000 draws. A
// higher d can only add rows. Limited rows are left out altogether while the clock isn't on server
// time.
std::vector<int> CatGifts::TableCandidates(int d) {
    const bool serverTime = UnbiasedTime::Instance().IsServerTime();
    const std::optional<int> season = RunningSeason();
    std::vector<int> candidates;
    for (const Entity_CatGift::Param* row : AssetManager::Instance().asset_catGift.list) {
        if (!row->IsEnabled() || (!serverTime && row->IsLimited())) continue;
        if (d >= TableDraw - row->Effect_Probability(serverTime, season) && !LimitedAndOwned(*row))
            candidates.push_back(row->index);
    }
    return candidates;
}

std::optional<CatGifts::Gift> CatGifts::FromTable() {
    const int d = RandomHelpers::GetRandom(TableDraw);
    std::vector<int> candidates = TableCandidates(d);
    // A draw below every share has no candidate: the likeliest rows stand for it.
    for (int lift = d + 1; candidates.empty() && lift < TableDraw; ++lift)
        candidates = TableCandidates(lift);
    if (candidates.empty()) return std::nullopt;
    const int index = candidates[size_t(RandomHelpers::GetRandom(int(candidates.size())))];
    const Entity_CatGift::Param* row = AssetManager::Instance().asset_catGift.list.Find(index);
    if (!row) return std::nullopt;
    Gift gift = Give(row->rewardType, row->rewardValue, true);
    // Only money gifts are noted by their data index.
    if (gift.money) Data().AddCatgiftReward(row->dataIndex);
    return gift;
}

void CatGifts::CountMissions() {
    DataManager& dm = Data();
    dm.AddAchieveValue(defAchieveIndex::CaptureMission, 1);
    dm.AddMissionValue(defMissionIndex::CaptureMission, 1);
    dm.CountRunningSeasonMission(int(ChapterMissionType::CaptureMission),
                                 int(EventPassMissionType::CaptureMission), SeasonMissions::None);
}

// Neither the season nor the enabled state is looked at, so the count may include rows that can't
// be drawn now.
int CatGifts::RemainLimitedCatGiftItemCount() {
    int remain = 0;
    for (const Entity_CatGift::Param* row : AssetManager::Instance().asset_catGift.list)
        if (row->IsLimited() && !Data().IsOwnItem(row->rewardType, row->rewardValue, row->dataIndex))
            ++remain;
    return remain;
}

} // namespace mb
