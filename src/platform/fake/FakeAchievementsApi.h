#pragma once
#include "platform/SdkApi.h"

namespace mb::dravell {

// Achievements off the platform: unlocks succeed and the list is empty.
class FakeAchievementsApi : public SdkApi::IAchievements {
public:
    Task<UnlockAchievementResult> UnlockAchievement(const std::string& achievementName) override;
    Task<AchievementsResult> GetAchievements() override;
    void ShowAchievementsPanel() override {}
};

} // namespace mb::dravell
