/*
 * Decides from the season calendar and the server-checked clock which season runs, and keeps the
 * saved season record in step with it. CheckSeasonEventTime drives this: it switches off a season
 * whose dates have passed, or resets the old season's data when another row becomes current, then
 * starts the daily track and the season pass and counts the login mission. The reset turns
 * leftover currency into mailed tickets before it clears the record, as the conversion needs the
 * old index and balance. Season state lives in the game data of DataManager, while the ads limit
 * and the start time of the daily track are held in memory only.
 */
#include "collections/SeasonEvents.h"

#include "collections/SeasonHudPort.h"
#include "collections/SeasonMissions.h"
#include "economy/FlowPort.h"
#include "engine/core/Time.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Ids.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "foundation/defShopIndex.h"
#include "state/DataManager.h"

namespace mb {
namespace {

constexpr int BingoSeason = 502;
constexpr int BingoLinesPerBoard = 10;
constexpr int DefaultEventAdsCount = 3;
constexpr int CraneCountPerDay = 3;
// A daily track of one row is no track.
constexpr int MinimumDailyRows = 2;
// Leftover currency converts in bundles: one gold ticket of a kind per bundle count.
constexpr int CurrencyBundle = 50;
constexpr int BundlesPerSix = 6;
constexpr int BundlesPerThree = 3;
constexpr int PlainSnail = 1;

DataManager& Whole() {
    return DataManager::Instance();
}

EventData& Season() {
    return Whole().mGameData.seasonEvent;
}

const Entity_SeasonTime::Param* SeasonRow(int index) {
    return AssetManager::Instance().asset_seasonTime.list.Find(index);
}

// The first row of the calendar, in sheet order, whose whole dates hold today.
const Entity_SeasonTime::Param* CurrentRow(DateTime today) {
    for (const Entity_SeasonTime::Param* row : AssetManager::Instance().asset_seasonTime.list) {
        // A negative isActive takes the row out of the calendar even when its dates match.
        if (row->isActive < 0) continue;
        if (GameExtensions::IsActiveDate(row->StartDay().Date(), row->EndDay().Date(), today)) return row;
    }
    return nullptr;
}

bool OnStage() {
    return FlowPort::Current().IsStageScene();
}

} // namespace

void SeasonEvents::CheckSeasonEventTime() {
    DataManager& dm = Whole();
    if (int(dm.mGameData.ltUnitData.size()) < MinimumCats) return;
    // Without server time the button is hidden but the record stays as it is, so an unconfirmed
    // clock can neither end a season nor start one.
    if (!UnbiasedTime::Instance().IsServerTime()) {
        if (OnStage()) SeasonHudPort::Current().ShowSeasonEventOff();
        return;
    }
    EventData& season = Season();
    const Entity_SeasonTime::Param* row = CurrentRow(UnbiasedTime::Instance().Now().Date());
    if (!row) {
        // Only the active flag drops, so the save and the HUD notices happen once per ended
        // season. Index and balance stay for the conversion at the next reset.
        if (season._isActive) {
            season._isActive = false;
            dm.SaveSeasonEvent();
            if (OnStage()) {
                SeasonHudPort::Current().ShowSeasonEventOff();
                SeasonHudPort::Current().CheckRecommendEvent();
            }
        }
        return;
    }
    dm.seasonEventName = row->ConvertResName();
    // Kept because the index is overwritten below, while the HUD must still be told whether the
    // season is a new one.
    int prev = season._index;
    if (prev != row->index) {
        // Has to run before the new index is written: the currency conversion looks up the old
        // season's row. Nothing of the season record is saved here, since the save further down
        // covers it.
        InitSeasonEvent_All(false);
        season._index = row->index;
        season._type = row->type;
        _maxEventAdsCount = row->eventAdsCount;
    } else if (!season._isAlreadyCatGift && row->index == BingoSeason) {
        MailBingoLinesBeyondFirstBoard();
        // Marks the mailing as done for this season; InitSeasonEvent_All clears the mark for the
        // next one.
        season._isAlreadyCatGift = true;
    }
    season._isActive = true;
    // This call and the next leave a track alone that already runs for the same season, so the
    // check can be repeated without losing progress.
    StartDailyTrack(row->index);
    dm.InitPassEvent_Season(row->index, true);
    dm.SaveSeasonEvent();
    if (OnStage()) {
        SeasonHudPort::Current().ShowSeasonEventOn(prev != row->index, dm.seasonEventName);
        SeasonHudPort::Current().CheckRecommendEvent();
    }
    // Must come after _isActive is set, because the mission counters refuse an inactive season.
    // Progress is capped at the mission's maxValue, so repeated checks cannot overfill it.
    if (IsSeasonEventActive()) {
        if (season._type == EventWorkSeason) dm.AddEventPassMissionValue(EventPassMissionType::Login, 1);
        if (season._type == MissionSeason) dm.AddSeasonMissionValue(defSeasonMissionIndex::Login, 1);
    }
}

// The bingo season's lines on boards after the first were not paid on the boards themselves; the
// first check after such a season's boards were reset mails them once.
void SeasonEvents::MailBingoLinesBeyondFirstBoard() {
    int resets = Whole().GetBingoResetCount();
    int lines = Whole().CaculateBingoLine();
    if (resets < 1) return;
    std::vector<const Entity_DiceBoard::Param*> rows;
    for (const Entity_DiceBoard::Param* row : AssetManager::Instance().asset_DiceBoard.list)
        if (row->season == BingoSeason && row->type == DiceRewardType::Complete) rows.push_back(row);
    // With 2 resets and 3 lines on the present board the total is 23, so the loop mails the rows
    // at positions 10 to 22, which is 13 mails. Positions past the end of the sheet's rows are
    // skipped.
    int total = lines + resets * BingoLinesPerBoard;
    for (int j = 0; j + BingoLinesPerBoard < total; ++j) {
        size_t at = size_t(BingoLinesPerBoard + j);
        if (at < rows.size())
            Whole().AddMail(defMailType::Event, rows[at]->rewardType, rows[at]->rewardValue, "", true);
    }
}

void SeasonEvents::StartDailyTrack(int seasonIndex) {
    if (Whole().InitDailyEvent_Season(seasonIndex, true)) {
        // CheckDailyEvent_Season compares against this time, so that a track started a moment ago
        // is not moved on a step in the same refresh.
        checkedEventDailyTime = Time::realtimeSinceStartup();
        return;
    }
    // Reached when the record already carries this season's index. CheckDailyEvent_Season may have
    // set it up without activating it, and then the track is switched on here if the sheet has
    // enough rows.
    EventData& daily = Whole().mGameData.dailyEvent_Season;
    if (daily._isActive) return;
    int rows = 0;
    for (const Entity_EventDaily_Season::Param* row : AssetManager::Instance().asset_eventDaily_Season.list)
        if (row->season == seasonIndex) ++rows;
    daily._isActive = rows >= MinimumDailyRows;
    if (!daily._isActive) return;
    // The track now runs; stored, or a restart would find it off again.
    Whole().SaveDailyEvent_Season();
    checkedEventDailyTime = Time::realtimeSinceStartup();
}

void SeasonEvents::InitSeasonEvent_All(bool save) {
    DataManager& dm = Whole();
    // Comes first because it reads the index and _unlockValue that are cleared below.
    AdjustmentEventItem();
    EventData& season = Season();
    season._isActive = false;
    season._index = 0;
    season._type = 0;
    season._isAlreadyCatGift = false;
    GameExtensions::SetSeasonEventGuideView(false);
    // Removes mails of the event item only, so the gold tickets just mailed by the conversion
    // survive.
    RemoveMailSeasonEventItem();
    InitSeasonEvent_Goods(false);
    InitSeasonEvent_Rewards(false);
    InitSeasonEvent_Daily(false);
    dm.ResetSeasonMission(true);
    // A chapter season started later in the same run has chapters of its own.
    dm.ResetChapterBoards();
    // The records were gathered into a list of their own, so removing purchases does not disturb
    // this loop.
    for (const auto& record : PurchaseDatas_SeasonEvent_Cascade())
        dm.RemovePurchase(record);
    if (save) dm.SaveSeasonEvent();
}

void SeasonEvents::InitSeasonEvent_Goods(bool save) {
    Season()._unlockValue = 0;
    if (save) Whole().SaveSeasonEvent();
}

void SeasonEvents::InitSeasonEvent_Rewards(bool save) {
    EventData& season = Season();
    season._rewardComplete_normal.clear();
    season._rewardComplete_pass.clear();
    season._rewardComplete_goods.clear();
    if (save) Whole().SaveSeasonEvent();
}

void SeasonEvents::InitSeasonEvent_Daily(bool save) {
    EventData& season = Season();
    season._dailyFreeGift = 0;
    season._dailyAdsGift = 0;
    // Stores the crane counters at once, even when save is false; that parameter governs only the
    // season record.
    ResetEventCraneInfo();
    ClearEventBalls();
    if (save) Whole().SaveSeasonEvent();
}

// Besides zeroing the day's counters, this lets the daily track advance by one step through
// CheckDailyEvent_Season.
void SeasonEvents::ResetSeasonEventDaily() {
    InitSeasonEvent_Daily(false);
    Whole().CheckDailyEvent_Season();
    Whole().SaveSeasonEvent();
}

void SeasonEvents::ResetEventCraneInfo() {
    GameData& game = Whole().mGameData;
    game.eventCraneCount = CraneCountPerDay;
    game.eventCraneAdd = 0;
    game.nextEventCraneTime = UnbiasedTime::Instance().Now();
    Whole().SaveEventCraneInfo();
}

void SeasonEvents::ClearEventBalls() {
    Whole().mGameData.ltEventBall.clear();
}

// Does not reduce the balance itself: InitSeasonEvent_Goods must follow, as it does in the full
// reset, or a second call would mail the same tickets again.
void SeasonEvents::AdjustmentEventItem() {
    const EventData& season = Season();
    const Entity_SeasonTime::Param* row = SeasonRow(season._index);
    int value = season._unlockValue;
    // Converts only for an event-work season, and only a balance from one full bundle up to the
    // row's maxCurrency.
    if (!row || row->type != EventWorkSeason || value > row->maxCurrency || value < CurrencyBundle) return;
    // A balance of 523 gives 10 bundles: one TICKET_GOLD6, and from the remaining 4 one
    // TICKET_GOLD3 and one TICKET_GOLD1. The 23 left over are not converted.
    int bundles = value / CurrencyBundle;
    int rest = bundles % BundlesPerSix;
    const std::pair<int, int> tickets[] = {
        {defRewardType::TICKET_GOLD6, bundles / BundlesPerSix},
        {defRewardType::TICKET_GOLD3, rest / BundlesPerThree},
        {defRewardType::TICKET_GOLD1, rest % BundlesPerThree},
    };
    bool mailed = false;
    for (auto [type, count] : tickets) {
        if (count <= 0) continue;
        Whole().AddMail(defMailType::Event, type, count, "", false);
        mailed = true;
    }
    if (mailed) Whole().SaveMailData();
}

void SeasonEvents::RemoveMailSeasonEventItem() {
    std::erase_if(Whole().mGameData.ltMailData,
                  [](const auto& mail) { return mail && mail->_rewardType == defRewardType::EVENTITEM; });
    Whole().SaveMailData();
}

std::vector<std::shared_ptr<PurchaseData>> SeasonEvents::PurchaseDatas_SeasonEvent_Cascade() const {
    std::vector<std::shared_ptr<PurchaseData>> records;
    for (const auto& record : Whole().mGameData.ltPurchase)
        if (record && defShopIndex::IsSeasonEventCascade(record->_assetIndex)) records.push_back(record);
    return records;
}

EventData& SeasonEvents::GetSeasonEvent() {
    return Season();
}

bool SeasonEvents::IsSeasonEventActive() const {
    return int(Whole().mGameData.ltUnitData.size()) >= MinimumCats && Season()._isActive;
}

// Zero means that no season runs; the reset also writes 0 as the index of an empty record.
int SeasonEvents::ActiveEventSeason() const {
    return IsSeasonEventActive() ? Season()._index : 0;
}

int SeasonEvents::SnailImageIndex() const {
    static constexpr std::pair<int, int> Pictures[] = {
        {12, 2},   {14, 3},   {17, 4},   {18, 5},   {20, 6},   {21, 7},   {501, 8},  {502, 9},
        {503, 10}, {504, 11}, {505, 12}, {506, 13}, {507, 15}, {995, 16}, {996, 14},
    };
    for (auto [season, picture] : Pictures)
        if (Season()._index == season) return picture;
    return PlainSnail;
}

// The limit is set when a season starts, so after a restart within the same season it is still -1
// and is read from the sheet here. A value below 1, or no active season, gives the default of 3,
// which is not stored in the member.
int SeasonEvents::MaxEventAdsCount() {
    if (_maxEventAdsCount == -1 && Season()._isActive)
        if (const Entity_SeasonTime::Param* row = SeasonRow(Season()._index))
            _maxEventAdsCount = row->eventAdsCount;
    return _maxEventAdsCount < 1 ? DefaultEventAdsCount : _maxEventAdsCount;
}

} // namespace mb
