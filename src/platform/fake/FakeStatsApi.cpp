/*
 * Logs each call and drops its argument; calls that return a task get a default-constructed
 * result, completed on the pool thread.
 */
#include "platform/fake/FakeStatsApi.h"

#include "platform/DvLog.h"
#include "platform/fake/PoolTask.h"

namespace mb::dravell {

Task<SubmitStatResult> FakeStatsApi::SubmitStatNow(const StatItem&) {
    DvLog::Log("SubmitStatNow");
    return AnswerOnPool(SubmitStatResult{});
}

// Without a task, the caller learns no outcome.
void FakeStatsApi::SubmitStat(const StatItem&) {
    DvLog::Log("SubmitStat");
}

Task<AggregatedStatResult> FakeStatsApi::GetAggregatedStat(const std::string&) {
    DvLog::Log("GetAggregatedStat");
    return AnswerOnPool(AggregatedStatResult{});
}

} // namespace mb::dravell
