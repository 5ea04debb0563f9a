#pragma once
#include "engine/core/Component.h"
#include "platform/SdkApi.h"
#include "platform/sample/ResultTable.h"

namespace mb::dravell {

// The sample scene's achievements: unlock one by name, list them, or open the platform's panel.
class AchievementsPanel : public Component {
public:
    std::string achievementName;

    void OnAchievementNameChanged(std::string text) { achievementName = std::move(text); }
    void OnUnlockAchievement();
    void ListAchievements();
    void ShowAchievementsPanel();
    void Exit();

protected:
    void Awake() override;

private:
    Routine ShowList(Task<AchievementsResult> task);

    ResultTable table_;
};

} // namespace mb::dravell
