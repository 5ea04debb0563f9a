/*
 * Runs the loading screen between start-up and the stage. Start clears the data held in memory,
 * then launches two routines side by side: one tidies the cloud slots, the other fills the gauge.
 * The gauge routine also decides when to leave, waiting for the tidying and for the notification
 * question before it moves to the stage. The remaining methods answer the restore and log-on
 * events.
 */
#include "flow/InitLoading.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/ProgressBar.h"
#include "flow/GameManager.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "state/CloudData.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Restore.h"

#include <memory>
#include <string>

namespace mb {
namespace {

const RegisterComponent<InitLoading> registration("InitLoading",
                                                  {{"RestoreData", &InitLoading::RestoreData},
                                                   {"StartRestore", &InitLoading::StartRestore},
                                                   {"CancelRestore", &InitLoading::CancelRestore},
                                                   {"ServerLogOn", &InitLoading::ServerLogOn}});

// A root UI left from an earlier run with this many children hides the last two of them.
constexpr int CrowdedRootChildren = 5;

} // namespace

void InitLoading::Awake() {
    GameObject& root = UI_Control::UIRoot();
    if (root.childCount() >= CrowdedRootChildren) {
        root.GetChild(3)->SetActive(false);
        root.GetChild(4)->SetActive(false);
    }
}

void InitLoading::Start() {
    // Called only so that the clock exists from here on; the result is not needed.
    UnbiasedTime::Instance();
    GameManager& manager = GameManager::Instance();
    manager.InitScene();
    manager.ResetGameStart();
    DataManager::Instance().ResetAllData();
    Singleton<DataManager>::Delete();
    // The handle goes to the gauge routine, which can then wait for this work without delaying the
    // gauge.
    RoutineHandle tidying =
        StartCoroutine(CloudData::RemoveInvalidSlotId(), "InitLoading.RemoveInvalidSlotId");
    StartCoroutine(GaugeRoutine(gauge, tidying), "InitLoading.Gauge");
}

Routine InitLoading::GaugeRoutine(Ref<ProgressBar> gauge, RoutineHandle tidying) {
    co_await TimedActions::Instance().wait1;
    float value = 0;
    while (value < 1) {
        // The cap makes the last step land on exactly 1: from 0.98, a step of 0.05 shows a full
        // bar and ends the loop.
        value = std::min(value + Time::deltaTime() * GaugeSpeed, 1.0f);
        if (ProgressBar* bar = gauge.TryGet()) bar->SetValue(value);
        co_await WaitFrame{};
    }
    if (GameManager::Instance().IsSelectSave_ing()) co_await WaitFrame{};
    // The stage must not load while slots are still being removed, even if the gauge filled
    // sooner.
    co_await tidying;
    co_await Android_Permission_Notification(false);
    GameManager::Instance().MoveScene(SceneFlow::StageScene);
}

Routine InitLoading::Android_Permission_Notification(bool usePopup) {
    NotifyPermission& notify = GameManager::Instance();
    // The flag is shared because the answer may arrive after this routine has gone; the callback's
    // copy keeps it alive.
    auto permission = std::make_shared<bool>(false);
    if (notify.CanUse_Notify_Permission()) *permission = notify.Enable_Notify_Permission();
    const bool needed = notify.CanUse_Notify_Permission() && !*permission;
    if (!needed || LocalSave::GetBool(NotifyPermission::AnsweredKey, false)) co_return;
    // Granted, denied or denied for good: any answer ends the wait, and the player is not asked again.
    notify.Request_Notify_Permission([permission](std::string) { *permission = true; });
    while (!*permission)
        co_await WaitFrame{};
    // Stored only after an answer, so a game closed during the question asks again at the next
    // start.
    LocalSave::SetBool(NotifyPermission::AnsweredKey, true);
}

void InitLoading::RestoreData() {
    // Further presses are ignored until CancelRestore sets the step back to None.
    if (restoreStep != eRestoreStep::None) return;
    restoreStep = eRestoreStep::WaitStartConfirm;
    // Loaded once; a later press leaves the screen as the player left it.
    if (set_restore) return;
    GameObject* screen =
        GuiHelpers::Instance().ResourcesLoadGUI(UI_Control::UIRoot(), UI_Restore::TemplatePath);
    if (!screen) return;
    set_restore = screen;
    if (UI_Restore* restore = screen->GetComponent<UI_Restore>()) restore->SetScript(*this);
}

// The loaded restore screen is kept, so the next press reuses it.
void InitLoading::CancelRestore() {
    restoreStep = eRestoreStep::None;
    if (GameObject* processing = set_processing.TryGet()) processing->SetActive(false);
}

void InitLoading::ServerLogOn() {
    // The flag is set even when the marker object is gone, since it belongs to the scene flow and
    // not to this screen.
    SceneFlow::serverLogOn = true;
    if (GameObject* marker = txt_logOn.TryGet()) marker->SetActive(true);
}

} // namespace mb
