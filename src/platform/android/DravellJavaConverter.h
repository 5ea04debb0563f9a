#pragma once
#include "platform/SdkApi.h"
#include "platform/android/JavaBridge.h"

namespace mb::dravell {

// Java answer objects turned into the layer's records. Each takes a handle that may be null.
class DravellJavaConverter {
public:
    static SdkApi::CrashReporterConfig ToCrashReporterConfig(const java::Ref& answer);
    // Fails on an answer that names one player twice.
    static GetPlayerIdentitiesResult ToGetPlayerIdentitiesResult(const java::Ref& answer);
    static LeaderboardEntriesResult ToLeaderboardEntriesResult(const java::Ref& answer);
    static LeaderboardEntryResult ToLeaderboardEntryResult(const java::Ref& answer);
    static SerializableLeaderboardsModels::LeaderboardEntry ToLeaderboardEntry(const java::Ref& answer);
    static LeaderboardInfoResult ToLeaderboardInfoResult(const java::Ref& answer);
    static SubmitStatResult ToSubmitStatResult(const java::Ref& answer);
    static AggregatedStatResult ToAggregatedStatResult(const java::Ref& answer);
    static std::optional<Achievement> ToAchievementEntry(const java::Ref& answer);
    static AchievementsResult ToAchievementsResult(const java::Ref& answer);
    static UnlockAchievementResult ToUnlockAchievementResult(const java::Ref& answer);
};

} // namespace mb::dravell
