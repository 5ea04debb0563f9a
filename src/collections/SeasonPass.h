#pragma once
#include "engine/core/MethodGroup.h"
#include "state/records/EventData.h"
#include "state/records/PurchaseData.h"

#include <memory>
#include <vector>

namespace mb {

// The two tracks a season may bring: the season pass, a ladder of steps reached with pass points,
// each with a free reward and one for buyers of the pass; and the daily track, one more step
// opened every day of the season. Both records belong to one season and start again with the next.
class SeasonPass : public MethodGroup<SeasonPass> {
public:
    // The second additional reward of a daily step is recorded at the step plus this.
    static constexpr int SecondAdditionalOffset = 1000;

    EventData& GetEventSeasonPass();
    bool InitPassEvent_Season(int seasonIndex, bool save);
    void AddEventPass_Point(int addPoint);
    void RefreshEventSeasonPass();
    bool GetEventSeasonPassReward_Normal(int index);
    bool GetEventSeasonPassReward_Pass(int index, bool add);
    void SkipEventSeasonPass();
    bool IsAlreadyPurchase_EventSeasonPass() const;
    std::vector<std::shared_ptr<PurchaseData>> PurchaseDatas_EventSeasonPass() const;

    EventData& GetDailyEvent_Season();
    bool InitDailyEvent_Season(int seasonIndex, bool save);
    void CheckDailyEvent_Season();
    bool GetDailyEvent_SeasonReward(int index, bool check);
    bool GetDailyEvent_AdditionalReward(int index, int slot, bool check);
};

} // namespace mb
