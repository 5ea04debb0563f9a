/*
 * Connects the sample's achievement controls to the platform facade and shows the answers in a
 * table. Handlers are registered by name for the scene, and Awake also attaches the name field
 * directly. Unlocking shows its message without waiting for an outcome, while listing starts a
 * coroutine that waits for the task and then redraws the table.
 */
#include "platform/sample/AchievementsPanel.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/InputField.h"
#include "platform/ServiceFacades.h"
#include "platform/StatusName.h"

namespace mb::dravell {
namespace {
const RegisterComponent<AchievementsPanel>
    registration("AchievementsPanel",
                 {{"OnAchievementNameChanged", &AchievementsPanel::OnAchievementNameChanged},
                  {"OnUnlockAchievement", &AchievementsPanel::OnUnlockAchievement},
                  {"ListAchievements", &AchievementsPanel::ListAchievements},
                  {"ShowAchievementsPanel", &AchievementsPanel::ShowAchievementsPanel},
                  {"Exit", &AchievementsPanel::Exit}});
} // namespace

void AchievementsPanel::Awake() {
    table_.Bind(gameObject(), "AchievementsPanelContent");
    GameObject* object = gameObject().FindDeep("achievementNameInputField");
    InputField* field = object ? object->GetComponent<InputField>() : nullptr;
    if (!field) return;
    // The callback holds a Ref, not a bare pointer, so a change that arrives after the panel is
    // gone does nothing.
    Ref<AchievementsPanel> self = this;
    field->onChange.Add([self](const std::string& text) {
        if (AchievementsPanel* panel = self.TryGet()) panel->OnAchievementNameChanged(text);
    });
}

void AchievementsPanel::OnUnlockAchievement() {
    Achievements::UnlockAchievement(achievementName);
    table_.ShowMessage("Achievement unlock fired and forgotten!");
}

void AchievementsPanel::ListAchievements() {
    StartCoroutine(ShowList(Achievements::GetAchievements()));
}

void AchievementsPanel::ShowAchievementsPanel() {
    Achievements::ShowAchievementsPanel();
}

void AchievementsPanel::Exit() {
    gameObject().SetActive(false);
}

Routine AchievementsPanel::ShowList(Task<AchievementsResult> task) {
    // Checks for completion from the coroutine, so the table is only touched there and not on the
    // thread that completes the task.
    co_await WaitUntil{[task] { return task.IsCompleted(); }};
    const AchievementsResult& result = task.Result();
    table_.Clear();
    if (result.status != AchievementStatus::Ok) {
        table_.ShowMessage("Error result, status: " + ToString(result.status));
        co_return;
    }
    // value_or returns a temporary, which the const reference keeps alive to the end of the
    // routine. A missing list draws no rows.
    const auto& list = result.achievements.value_or(std::vector<Achievement>{});
    for (size_t i = 0; i < list.size(); ++i)
        table_.AddRow(int(i), {{"Name", list[i].name}, {"isLocked", TrueFalse(list[i].isLocked)}});
}

} // namespace mb::dravell
