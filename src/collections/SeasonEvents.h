#pragma once
#include "engine/core/MethodGroup.h"
#include "state/records/EventData.h"
#include "state/records/PurchaseData.h"

#include <memory>
#include <string>
#include <vector>

namespace mb {

// The season event: which row of the season calendar runs today, the reset that starts a new
// season, the leftover currency of an event-work season turned into gold tickets, and the daily
// counters of the season's games. An ended season keeps its index and currency until the next
// one starts, so its leftovers convert then.
class SeasonEvents : public MethodGroup<SeasonEvents> {
public:
    static constexpr int MissionSeason = 2;
    static constexpr int EventWorkSeason = 10;
    static constexpr int ChapterSeason = 11;
    static constexpr int MinimumCats = 3;

    void CheckSeasonEventTime();
    void InitSeasonEvent_All(bool save);
    void InitSeasonEvent_Goods(bool save);
    void InitSeasonEvent_Rewards(bool save);
    void InitSeasonEvent_Daily(bool save);
    void ResetSeasonEventDaily();
    void ResetEventCraneInfo();
    // Not stored: the next event-ball save writes the list.
    void ClearEventBalls();
    void AdjustmentEventItem();
    void RemoveMailSeasonEventItem();
    std::vector<std::shared_ptr<PurchaseData>> PurchaseDatas_SeasonEvent_Cascade() const;

    EventData& GetSeasonEvent();
    bool IsSeasonEventActive() const;
    int ActiveEventSeason() const;
    // The running season's daily limit of paid turns.
    int MaxEventAdsCount();
    // The snail visitor's picture for the season on record; 1 for a season without one of its own.
    int SnailImageIndex() const;

    // When the season check last started the daily track, in engine seconds; -1 before.
    double checkedEventDailyTime = -1;

protected:
    void ResetSeasonEvents() {
        _maxEventAdsCount = -1;
        checkedEventDailyTime = -1;
    }

private:
    void MailBingoLinesBeyondFirstBoard();
    void StartDailyTrack(int seasonIndex);

    int _maxEventAdsCount = -1;
};

} // namespace mb
