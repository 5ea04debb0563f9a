/*
 * Plays the seasonal events visit by visit and notes on which day each season was finished. Visit
 * first handles a change of day, then collects mail, gifts, missions and play points, and only
 * after that spends them on boards, the wheel, rewards, the season's goal and the exchange shop.
 * Progress sits in the shared season record and its singletons; this class keeps the last day
 * seen, whether today's chores are done, and one entry per season. Finished decides by season type
 * what counts as done, and Table sets the result beside the season's length.
 */
#include "PaceSeasons.h"
#include "PaceBoards.h"

#include "collections/CatGifts.h"
#include "collections/ChapterBoards.h"
#include "collections/Decorations.h"
#include "collections/SeasonEvents.h"
#include "collections/SeasonMissions.h"
#include "collections/SeasonPass.h"
#include "collections/SeasonPurchases.h"
#include "economy/Costs.h"
#include "economy/Production.h"
#include "economy/Purchases.h"
#include "economy/Work.h"
#include "engine/core/Format.h"
#include "foundation/AssetManager.h"
#include "foundation/RandomHelpers.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

constexpr int GiftsPerVisit = 3;
// Cells 0 to 29 form the first wheel, and rows numbered from 30 on belong to the second.
constexpr int WheelCells = 30;
constexpr const char* PushKey = "gift_dailyPush";
constexpr int PushMail = 999;
// The chores a day brings, as the mission kinds name them.
constexpr defSeasonMissionIndex SeasonChores[] = {defSeasonMissionIndex::Miniroom,
                                                  defSeasonMissionIndex::Equip,
                                                  defSeasonMissionIndex::Fishing, defSeasonMissionIndex::Jar};
constexpr EventPassMissionType PassChores[] = {
    EventPassMissionType::Miniroom, EventPassMissionType::Equip,         EventPassMissionType::Fishing,
    EventPassMissionType::Crane,    EventPassMissionType::Balloon,       EventPassMissionType::Feed,
    EventPassMissionType::Jar,      EventPassMissionType::CaptureMission};
constexpr ChapterMissionType ChapterChores[] = {
    ChapterMissionType::Gacha,   ChapterMissionType::Equip,          ChapterMissionType::Feed,
    ChapterMissionType::Balloon, ChapterMissionType::CaptureMission, ChapterMissionType::Jar,
    ChapterMissionType::Crane,   ChapterMissionType::Fishing,        ChapterMissionType::Miniroom};
// Added to each pass and chapter chore, while the season's own chores go up by one.
constexpr int ChoresPerDay = 2;
// A visit's minutes in the game, each worth its play point.
constexpr int VisitMinutes = 10;

DataManager& Dm() {
    return DataManager::Instance();
}

EventData& Record() {
    return SeasonEvents::Instance().GetSeasonEvent();
}

// Without an action, all rows of the season are returned.
std::vector<const Entity_SeasonEvent::Param*> Rows(int season, const char* action = nullptr) {
    return AssetManager::Instance().asset_seasonEvent.list.Where(
        [season, action](const Entity_SeasonEvent::Param& r) {
            return r.season == season && (!action || r.actionType == action);
        });
}

void TakeMail() {
    // The list is copied, so the loop stays valid even if ReadMail changes the stored one.
    auto mails = Dm().mGameData.ltMailData;
    for (const auto& mail : mails)
        Dm().ReadMail(mail);
}

} // namespace

void PaceSeasons::Visit() {
    const DateTime now = UnbiasedTime::Instance().Now();
    // Whole days on the clock, so visits at 23:59 and 00:01 fall on different days although only
    // two minutes apart.
    const int day = int(now.ticks / TimeSpan::TicksPerDay);
    if (day != lastDay_) {
        lastDay_ = day;
        // Runs before the test for an active season, because the season itself is checked in
        // there.
        NewDay();
    }
    SeasonEvents& events = SeasonEvents::Instance();
    if (!events.IsSeasonEventActive()) return;
    const EventData& season = Record();
    if (!seasons_.count(season._index))
        if (const auto* row = AssetManager::Instance().asset_seasonTime.list.Find(season._index)) {
            Season entry;
            entry.index = row->index;
            entry.type = row->type;
            entry.name = row->resName;
            // Counted from midnight of the first visit that finds the season running, not from the
            // start day in the sheet.
            entry.start = now.Date();
            // Both end days count: from the 1st to the 14th is 13 days apart, so 14 days long.
            entry.days = int((row->EndDay() - row->StartDay()).TotalDays()) + 1;
            seasons_[entry.index] = entry;
        }
    // Read after NewDay, so the mail it sends is collected in the same visit and can be spent
    // further down.
    TakeMail();
    for (int i = 0; i < GiftsPerVisit; ++i)
        CatGifts::Open();
    // Chores are done on the first visit of a day with a running season; later visits only claim.
    if (!missionsToday_) {
        DailyMissions();
        missionsToday_ = true;
    }
    ClaimMissions();
    ClaimPassSteps();
    // The play points are earned before the board game, where they pay for the throws beyond the
    // free one.
    for (int minute = 0; minute < VisitMinutes; ++minute)
        Dm().AddAccessPlayPoint();
    PaceBoards::Play();
    SpinWheel();
    BuyRewards();
    // The season's own goal comes first: the work is raised and the next chapter opened before
    // anything is traded, and the shop gets only what the goal no longer needs.
    EventWork();
    Chapters();
    if (GoalReached()) Exchange();
    Season& entry = seasons_[season._index];
    // Stored once, as a fraction of days since the start, with a negative value meaning not
    // finished. A season begun at midnight and done at noon two days later stores 2.5.
    if (entry.finished < 0 && Finished()) entry.finished = (now - entry.start).TotalDays();
}

void PaceSeasons::NewDay() {
    missionsToday_ = false;
    Dm().ResetSeasonMission(false);
    // The season must be checked before its record is read below, so that the mail goes by the
    // season in force today.
    Dm().CheckSeasonEventTime();
    Dm().ResetSeasonEventDaily();
    Dm().ResetDaily_AccessPoint();
    if (!SeasonEvents::Instance().IsSeasonEventActive()) return;
    const auto* row = AssetManager::Instance().asset_seasonTime.list.Find(Record()._index);
    // A season without a push amount sends no mail.
    if (row && row->eventPush > 0)
        Dm().AddMail(PushMail, defRewardType::EVENTITEM, row->eventPush, PushKey, true);
}

// This only adds progress; the rewards are taken by ClaimMissions, which Visit calls right after.
void PaceSeasons::DailyMissions() {
    SeasonMissions& missions = SeasonMissions::Instance();
    for (defSeasonMissionIndex chore : SeasonChores)
        missions.AddSeasonMissionValue(chore, 1);
    for (EventPassMissionType chore : PassChores)
        missions.AddEventPassMissionValue(chore, ChoresPerDay);
    for (ChapterMissionType chore : ChapterChores)
        ChapterBoards::Instance().AddChapterMissionValue(chore, ChoresPerDay);
}

void PaceSeasons::ClaimMissions() {
    const int season = Record()._index;
    AssetManager& assets = AssetManager::Instance();
    SeasonMissions& missions = SeasonMissions::Instance();
    // The all-clear missions come last, once the others are claimed.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto* row : assets.asset_seasonMission.list)
            if (row->season == season) missions.SeasonMissionLevelUp(row->index, true);
        for (const auto* row : assets.asset_EventPassMission.list)
            if (row->season == season) missions.EventPassMissionLevelUp(row->index, true);
        ChapterBoards& chapters = ChapterBoards::Instance();
        // Chapter missions count only up to the chapter already opened; those of later chapters
        // wait until Chapters unlocks them.
        for (const auto* row : assets.asset_ChapterMission.list)
            if (row->season == season && row->chapter <= chapters.GetUnlockChapterBoard())
                chapters.ChapterMissionLevelUp(row->index, true);
    }
}

// The season pass's free steps, each taken as soon as its points are reached.
void PaceSeasons::ClaimPassSteps() {
    SeasonPass& pass = SeasonPass::Instance();
    // Held by reference, so the tests in the loop see any change a refresh makes to the record.
    const EventData& record = pass.GetEventSeasonPass();
    if (!record._isActive || !SeasonMissions::Instance().CheckEventPassMission()) return;
    pass.RefreshEventSeasonPass();
    // With 120 points, steps at 50 and 100 are tried and one at 150 is not. The reward call comes
    // last in the condition, so it is made only for steps that are reached.
    for (const auto* step : AssetManager::Instance().asset_EventSeasonPass.list)
        if (step->season == record._index && record._unlockValue >= step->unlockValue &&
            pass.GetEventSeasonPassReward_Normal(step->index)) {
            SeasonPurchases::Grant(step->rewardType, step->rewardValue);
            pass.RefreshEventSeasonPass();
        }
}

void PaceSeasons::SpinWheel() {
    EventData& season = Record();
    // One spin a day, and none once the free gift is counted as used.
    if (season._type != 4 || season._dailyFreeGift > 0) return;
    const auto rows = Rows(season._index);
    // Stays true only if each cell of the first wheel is taken; a single free one keeps the player
    // there.
    bool second = true;
    for (int i = 0; i < WheelCells; ++i)
        second = second && SeasonPurchases::Taken(season, i);
    std::vector<const Entity_SeasonEvent::Param*> left;
    // Only cells of the current wheel are drawn. With cell 7 still free on the first wheel, rows
    // from 30 on are left out; once it is taken, only they remain.
    for (const auto* row : rows)
        if (!SeasonPurchases::Taken(season, row->index) && (row->index >= WheelCells) == second)
            left.push_back(row);
    // With nothing left there is no spin, which also keeps the random pick from an empty list.
    if (!left.empty())
        SeasonPurchases::WinPrize(*left[size_t(RandomHelpers::GetRandom(int(left.size())))], true);
}

// The rewards bought with the season's currency, cheapest first; the fairs' stalls for their price.
void PaceSeasons::BuyRewards() {
    const EventData& season = Record();
    // Three kinds of season part here: those with a price list to buy from, boards of cat gifts
    // with a final prize, and fairs with stalls. Other types buy nothing at this point.
    if (season._type == 1 || season._index == CatGifts::EventItemEvent) {
        auto rows = Rows(season._index);
        // Starting with the lowest price lets the currency cover as many rewards as it can. A
        // refused purchase does not end the loop.
        std::sort(rows.begin(), rows.end(),
                  [](auto* a, auto* b) { return a->requireValue < b->requireValue; });
        for (const auto* row : rows)
            SeasonPurchases::BuyReward(*row);
        return;
    }
    if (season._type != 0) return;
    if (AssetManager::Instance().asset_seasonEvent.IsCatGiftEvent(season._index)) {
        ClaimBoardPrize();
        return;
    }
    // A town of six cats has opened the theme screen, which hands out the first lamp.
    if (Dm().mGameData.ltLampList.empty()) Decorations::Instance().AddLamp(0);
    for (const auto* row : Rows(season._index))
        SeasonPurchases::BuyStall(*row);
}

// The final reward of a board of cat gifts, claimed once every gift on it is received.
void PaceSeasons::ClaimBoardPrize() {
    const EventData& season = Record();
    const auto finals = Rows(season._index, CatGifts::GetAction);
    // The final rows are part of the season's rows, so the difference cannot fall below zero. Ten
    // rows with one final leave nine gifts to receive first.
    const size_t gifts = Rows(season._index).size() - finals.size();
    if (season._rewardComplete_normal.size() < gifts) return;
    std::vector<const Entity_Package::Param*> granted;
    for (const auto* row : finals)
        SeasonPurchases::ClaimPackages(*row, granted);
}

// Whether what the season is about is done, so its currency is free for the shop.
bool PaceSeasons::GoalReached() const {
    switch (Record()._type) {
    case SeasonEvents::EventWorkSeason:
        return Finished();
    case SeasonEvents::ChapterSeason: {
        ChapterBoards& chapters = ChapterBoards::Instance();
        const int last = chapters.ChapterMission_MaxChapter();
        // The last chapter only has to be opened, not cleared, before the shop may take the
        // currency. A season with no chapters never gets there.
        return last > 0 && chapters.GetUnlockChapterBoard() >= last;
    }
    default:
        return true;
    }
}

void PaceSeasons::Exchange() {
    // Sorted by price, so both rounds below begin with the cheapest offer. With 100 to spend and
    // offers at 10 and 50, the first round buys one of each, and the remaining 40 can go on four
    // more at 10 if the offer allows that many.
    auto offers = Rows(Record()._index, "exchange");
    std::sort(offers.begin(), offers.end(),
              [](auto* a, auto* b) { return a->requireValue < b->requireValue; });
    // One of each first, then the rest again while the currency lasts.
    for (const auto* offer : offers)
        if (SeasonPurchases::TimesExchanged(Record(), *offer) == 0)
            SeasonPurchases::Exchange(*offer, SeasonPurchases::IsOwnedOffer(*offer));
    for (const auto* offer : offers)
        while (SeasonPurchases::Exchange(*offer, SeasonPurchases::IsOwnedOffer(*offer))) {}
}

void PaceSeasons::EventWork() {
    const int season = Record()._index;
    const auto levels = AssetManager::Instance().asset_EventWork.list.Where(
        [season](const Entity_EventWork::Param& r) { return r.season == season; });
    if (levels.empty()) return;
    Purchases& purchases = Purchases::Instance();
    const int index = levels.front()->workIndex;
    // The premium build must be owned before the work is looked up or placed. A work already
    // standing is used as it is; otherwise the town builds it from its sheet row.
    if (!purchases.IsPossessPremium(index)) purchases.AddPremiumBuild(index, true);
    std::shared_ptr<Work> work = StagePort::Current().GetWork(index);
    if (!work)
        if (const auto* row = Production::Instance().GetWorkAsset(index)) work = town_.Build(*row);
    // Without a work or its data there is no level to raise, so the upgrades wait for a later
    // visit.
    if (!work || !work->_data) return;
    // The level is read afresh for each row, so rows in rising order can lift the work several
    // times in one visit: from level 3, the row for 4 is tried, and after that the one for 5.
    for (const auto* level : levels)
        if (level->level == work->_data->_level + 1 && Record()._unlockValue >= level->requireValue)
            Costs::Instance().UpgradeEventWork(*work, *level, true);
}

void PaceSeasons::Chapters() {
    ChapterBoards& chapters = ChapterBoards::Instance();
    if (!chapters.CheckChapterMission()) return;
    const int next = chapters.GetUnlockChapterBoard() + 1;
    // At most one chapter opens per visit, and only after the one before it is cleared.
    if (chapters.IsClearChapterBoard(next - 1) && chapters.CanUnlockChapterBoard(next))
        chapters.SetUnlockChapterBoard(next);
    // Runs after the unlock, so the chapter just opened is tried too, and earlier ones are tried
    // again at each visit.
    for (int c = 1; c <= chapters.GetUnlockChapterBoard(); ++c)
        chapters.RewardChapterBoard(c);
}

bool PaceSeasons::Finished() const {
    const EventData& season = Record();
    const auto rows = Rows(season._index);
    const auto offers = Rows(season._index, "exchange");
    // An offer is used up when it was exchanged as often as allowed, say 3 of 3, or when its item
    // is already owned. A season without offers counts as sold out.
    const bool soldOut = std::all_of(offers.begin(), offers.end(), [&season](const auto* o) {
        return SeasonPurchases::TimesExchanged(season, *o) >= o->enableCount ||
               SeasonPurchases::IsOwnedOffer(*o);
    });
    switch (season._type) {
    case 2:
        return soldOut;
    // The board games: the last round reward won, and the exchange shop sold out.
    case 5:
    case 7:
    case 8:
    case 9:
        return soldOut && PaceBoards::LastRoundRewardTaken();
    case 10: {
        const auto levels = AssetManager::Instance().asset_EventWork.list.Where(
            [&season](const Entity_EventWork::Param& r) { return r.season == season._index; });
        // Without level rows there is no work to look for, and the season never counts as
        // finished.
        std::shared_ptr<Work> work =
            levels.empty() ? nullptr : StagePort::Current().GetWork(levels.front()->workIndex);
        // The last row is taken as the top level, so the sheet must list a season's levels in
        // rising order.
        return work && work->_data && work->_data->_level >= levels.back()->level;
    }
    case 11: {
        ChapterBoards& chapters = ChapterBoards::Instance();
        const int last = chapters.ChapterMission_MaxChapter();
        // Each chapter must be both cleared and rewarded; clearing the last one alone is not
        // enough.
        for (int c = 1; c <= last; ++c)
            if (!chapters.IsClearChapterBoard(c) || !chapters.AlreadyRewardChapterBoard(c)) return false;
        return last > 0;
    }
    default:
        return std::all_of(rows.begin(), rows.end(),
                           [&season](const auto* r) { return SeasonPurchases::Taken(season, r->index); });
    }
}

std::string PaceSeasons::Table() const {
    std::string table = "| Season | Kind | Days | Finished on day | Held |\n|---|---|---|---|---|\n";
    for (const auto& [index, season] : seasons_) {
        // The stored day counts from zero, so a 14-day season holds at 13.9 and no longer at 14.
        const bool held = season.finished >= 0 && season.finished < season.days;
        table +=
            Format("| {0} {1} | {2} | {3} | {4} | {5} |\n", index, season.name, season.type, season.days,
                   season.finished < 0 ? std::string("not finished") : Format("{0:F1}", season.finished + 1),
                   held ? "yes" : "no");
    }
    return table;
}

} // namespace mb
