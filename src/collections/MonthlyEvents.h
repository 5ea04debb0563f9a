#pragma once
#include "engine/core/MethodGroup.h"
#include "state/records/EventData.h"
#include "state/records/PurchaseData.h"

#include <memory>
#include <vector>

namespace mb {

// The month's pass: steps that open day by day while the player clears the daily quests, each with
// a free and a pass reward. Each new month of the calendar starts the record again, and the pass
// must be bought again.
class MonthlyEvents : public MethodGroup<MonthlyEvents> {
public:
    static constexpr int MinimumCats = 3;

    EventData& GetMonthlyEvent();
    // Starts, continues or ends the month by the calendar.
    void CheckMonthlyEvent();
    // The day's step: one more after a day with the all-clear card, or once every open step's free
    // reward is claimed.
    void RefreshMonthlyEvent();
    // The screen's paid skip: one step now and one more at the next daily refresh.
    void SkipMonthlyEvent();
    bool GetMonthlyEventReward_Normal(int index);
    // With add false only tells whether the claim would be taken.
    bool GetMonthlyEventReward_Pass(int index, bool add);
    std::vector<std::shared_ptr<PurchaseData>> PurchaseDatas_MonthlyPass() const;

private:
    void StartMonth(int rowIndex, int type);
};

} // namespace mb
