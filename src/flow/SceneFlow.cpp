/*
 * Carries the game from scene to scene and keeps the run state that crosses the change. MoveScene
 * stores an action and loads; the next scene's InitScene runs that action, takes the save-slot
 * panel back into the UI and restarts the delay for fake advertisements. Timed work runs as
 * routines on the host object, and without a host those routines are not started.
 */
#include "flow/SceneFlow.h"

#include "economy/StagePort.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/device/Application.h"
#include "foundation/Process.h"
#include "foundation/UnbiasedTime.h"
#include "platform/DravellCloudSave.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

// Fake advertisements stay off this long after a scene starts.
constexpr float FakeAdsDelaySeconds = 6;

// Keeping days by mail type: kept without limit, a week, or three days.
constexpr int UnlimitedMailType = 2, WeekMailTypeA = 5, WeekMailTypeB = 7;
constexpr int WeekDays = 7, DefaultMailDays = 3;

} // namespace

bool SceneFlow::IsStageScene() {
    return SceneManager::ActiveName() == StageScene;
}
bool SceneFlow::IsTowerScene() {
    return SceneManager::ActiveName() == TowerScene;
}
bool SceneFlow::IsReadyScene() {
    return SceneManager::ActiveName() == ReadyScene;
}
bool SceneFlow::IsGamePlayScene() {
    return IsStageScene() || IsTowerScene();
}

void SceneFlow::MoveScene(const std::string& name, std::function<void()> finishAction) {
    // The finish action is dropped too in this case, not kept for a later scene.
    if (SceneManager::ActiveName() == name) return;
    moveScene_ing = true;
    // The save-slot chooser outlives the change under the manager's own object.
    if (GameObject* panel = set_SelectSave.TryGet(); panel && RoutineHost())
        panel->SetParent(&RoutineHost()->gameObject(), false);
    if (name == BlockScene) CancelAllInvoke();
    SceneManager::LoadScene(name);
    enableFakeAds = false;
    // One action is held at a time: a second move before InitScene replaces it, even with an empty
    // one.
    moveSceneAction = std::move(finishAction);
}

void SceneFlow::InitScene() {
    if (moveSceneAction) {
        // Taken out and cleared before the call, so an action that itself calls MoveScene can
        // store a new one without losing it.
        std::function<void()> action = std::move(moveSceneAction);
        moveSceneAction = nullptr;
        action();
    }
    if (GameObject* panel = set_SelectSave.TryGet()) {
        panel->SetParent(&UI_Control::UIRoot(), false);
        panel->SetLocalScale({1, 1, 1});
    }
    moveScene_ing = false;
    enableFakeAds = false;
    if (Component* host = RoutineHost()) {
        // Stops a countdown from the scene before, which could otherwise enable the advertisements
        // too early in this one.
        host->StopCoroutine(coEnableFakeAds);
        coEnableFakeAds = host->StartCoroutine(EnableFakeAdsRoutine(), "EnableFakeAds");
    }
}

Routine SceneFlow::EnableFakeAdsRoutine() {
    co_await Process::WaitSeconds(FakeAdsDelaySeconds);
    SceneFlow::Instance().enableFakeAds = true;
}

void SceneFlow::CancelAllInvoke() {
    // Stops everything on the host, not just the two routines with handles; the handles are then
    // emptied because their routines are gone.
    if (Component* host = RoutineHost()) host->StopAllCoroutines();
    coServerTimeOn = {};
    coEnableFakeAds = {};
}

bool SceneFlow::IsSelectSave_ing() const {
    const GameObject* panel = set_SelectSave.TryGet();
    return panel && panel->activeInHierarchy();
}

void SceneFlow::TickPlayPoint(float deltaSeconds) {
    if (!IsGamePlayScene()) return;
    // The frame that pays the point does not add its own time, and the excess is carried over:
    // 60.4 leaves 0.4. After a step to 130, two frames pay in turn, leaving 70 and then 10.
    if (_checkTime < MaxCheckTime) {
        _checkTime += deltaSeconds;
        return;
    }
    _checkTime -= MaxCheckTime;
    DataManager::Instance().AddAccessPlayPoint();
}

void SceneFlow::HandOverServerTime(int64_t timeOffset) {
    Component* host = RoutineHost();
    if (!host) return;
    host->StopCoroutine(coServerTimeOn);
    coServerTimeOn = host->StartCoroutine(ServerTimeOnRoutine(timeOffset), "ServerTimeOn");
}

Routine SceneFlow::ServerTimeOnRoutine(int64_t timeOffset) {
    while (!IsGamePlayScene())
        co_await WaitFrame{};
    for (int i = 0; i < ServerTimeFrames; ++i)
        co_await WaitFrame{};
    DataManager::Instance().ServerTimeOn(timeOffset);
    SceneFlow::Instance().coServerTimeOn = {};
}

void SceneFlow::CheckResetTimeData() {
    // The request is used up by one call, so the works are moved once for each time it is set.
    if (!pleaseResetTime) return;
    pleaseResetTime = false;
    DateTime now = UnbiasedTime::Instance().Now();
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works()) {
        // A cycle of zero or less has no whole cycles to count and would break the division below.
        if (!work->_data || !work->_asset || work->_asset->completeTime <= 0) continue;
        const double cycle = work->_asset->completeTime;
        // Truncating keeps the part of the cycle already run: 150 seconds past with a cycle of 60
        // is 2 cycles, so the time moves 120 seconds and 30 remain. A time 150 seconds ahead of
        // now moves back by 120.
        const double cycles = std::trunc((now - work->_data->_lastTargetTime).TotalSeconds() / cycle);
        work->_data->_lastTargetTime = work->_data->_lastTargetTime.AddSeconds(cycles * cycle);
    }
    DataManager::Instance().SaveWorkData();
}

// A result of 0 means no limit, not that the mail has run out.
int SceneFlow::GetRemainMailDay(int mailType) {
    if (mailType == UnlimitedMailType) return 0;
    if (mailType == WeekMailTypeA || mailType == WeekMailTypeB) return WeekDays;
    return DefaultMailDays;
}

void SceneFlow::JustQuit() {
    Application::Quit();
}

// Without a current player the result is an empty string, which callers must tell from an id.
std::string SceneFlow::GetSocialID() {
    std::optional<dravell::PlayerIdentity> player = dravell::DravellPlayerIdentity::GetCurrentPlayer();
    return player ? player->playerId : std::string();
}

} // namespace mb
