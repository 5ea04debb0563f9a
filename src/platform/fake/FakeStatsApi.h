#pragma once
#include "platform/SdkApi.h"

namespace mb::dravell {

// Stats off the platform: accepted, and nothing comes back.
class FakeStatsApi : public SdkApi::IStats {
public:
    Task<SubmitStatResult> SubmitStatNow(const StatItem& statItem) override;
    void SubmitStat(const StatItem& statItem) override;
    Task<AggregatedStatResult> GetAggregatedStat(const std::string& statName) override;
};

} // namespace mb::dravell
