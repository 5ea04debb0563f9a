#pragma once
#include "economy/Work.h"
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/Entity_Work.h"
#include "state/records/WorkData.h"

#include <memory>
#include <vector>

namespace mb {

// The saved work places and their production cycles: making the records, finding them, the
// counters of the counting works, and whether a cycle of a live work finished and what it yields.
class Production : public MethodGroup<Production> {
public:
    std::shared_ptr<WorkData> AddWorkData(const Entity_Work::Param& row, int level, int x, int y);
    const Entity_Work::Param* GetWorkAsset(int index) const;
    std::vector<std::shared_ptr<WorkData>>& GetWorkDataAll();
    std::shared_ptr<WorkData> GetWorkDataByIndex(int position) const;
    std::shared_ptr<WorkData> GetWorkData(int assetIndex) const;
    std::shared_ptr<WorkData> FindWorkData(int assetIndex) const { return GetWorkData(assetIndex); }
    std::shared_ptr<WorkData> FindWorkData(int x, int y) const;
    std::shared_ptr<WorkData> FindWorkDataById(int id) const;
    bool SetWorkPosition(Work& work, int x, int y);
    // Points every material work at a staffed cook work, spreading them so that no cook is fed
    // two works of the same row while another cook lacks that ingredient.
    static void RouteMaterialWorks(const std::vector<std::shared_ptr<Work>>& works);
    bool IncreaseWorkValue(Work& work, int amount);
    int FuctionMaxValue(const Work& work) const;
    bool UpdateWorkTime(Work& work);
    int GetRemainDoubleSpeedTime() const;
    void SetDoubleSpeedTime(int seconds);
    int GetRemainCriticalTime() const;
    int GetRemainRecipeUpTime() const;

    void AddRestWork(Work& work);
    void RemoveRestWork(Work& work);
    bool IsCompleteRestWork(Work& work) const;
    std::shared_ptr<Work> GetRestWork();
    std::shared_ptr<Work> GetKittyRestWork() const { return nullptr; }
    void AddEnergyByRest(Work& work);
    // Before the stage is loaded anew: the queued rest works are the old stage's, whose places are
    // gone, and the first of them would stand at the head of the queue for ever.
    void TEMP_ResetDatas_SceneChange() { restWorks.clear(); }

    // Rest works without a cat whose cycle finished, waiting for a cat to collect their energy.
    std::vector<std::shared_ptr<Work>> restWorks;

protected:
    void ResetProduction() { restWorks.clear(); }

private:
    void GrantBuildSideEffects(const Entity_Work::Param& row, WorkData& record);
    // Ends a kitten trip whose return time has come; nothing is stored here.
    std::optional<bool> EndTrip(WorkData& record, DateTime now);
    void CompleteCounting(Work& work, int oldValue);
    // The cooking action: one priced food for the work's food type.
    void Cook(Work& work, int64_t ticks);
};

} // namespace mb
