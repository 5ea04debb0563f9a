/*
 * Answers both requests through AnswerOnPool without looking at the achievement's name; the list
 * is present but empty, with status Ok.
 */
#include "platform/fake/FakeAchievementsApi.h"

#include "platform/fake/PoolTask.h"

namespace mb::dravell {

Task<UnlockAchievementResult> FakeAchievementsApi::UnlockAchievement(const std::string&) {
    return AnswerOnPool(UnlockAchievementResult{});
}

Task<AchievementsResult> FakeAchievementsApi::GetAchievements() {
    return AnswerOnPool(AchievementsResult{AchievementStatus::Ok, std::vector<Achievement>{}});
}

} // namespace mb::dravell
