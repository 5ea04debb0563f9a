/*
 * Throws away the data of the last run, then fills a gauge and moves to the stage; Start resets at
 * once, while the routine drops the UI control and starts a new session only after its first wait.
 */
#include "flow/LoadingNextScene.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/widgets/ProgressBar.h"
#include "flow/GameManager.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<LoadingNextScene> registration("LoadingNextScene");

} // namespace

void LoadingNextScene::Start() {
    DataManager::Instance().ResetAllData();
    Singleton<DataManager>::Delete();
    GameManager& manager = GameManager::Instance();
    manager.ResetGameStart();
    // Comes before this scene's own routine, so a server offset still waiting on the manager is
    // dropped before the new session begins.
    manager.CancelAllInvoke();
    StartCoroutine(GaugeRoutine(gauge), "LoadingNextScene.Gauge");
}

Routine LoadingNextScene::GaugeRoutine(Ref<ProgressBar> gauge) {
    co_await TimedActions::Instance().wait1;
    // Every screen registers again in the new stage.
    UI_Control::Delete();
    UnbiasedTime::Instance().SessionStart();
    float value = 0;
    if (ProgressBar* bar = gauge.TryGet()) bar->SetValue(value);
    while (value < 1) {
        // MoveTowards stops at exactly 1, so the loop ends: frames of 0.1 s give 0.3, 0.6, 0.9, 1.
        value = math::MoveTowards(value, 1.0f, Time::deltaTime() * GaugeSpeed);
        if (ProgressBar* bar = gauge.TryGet()) bar->SetValue(value);
        co_await WaitFrame{};
    }
    GameManager::Instance().MoveScene(SceneFlow::StageScene);
}

} // namespace mb
