#include "flow/GameManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Links.h"
#include "engine/device/Notifications.h"
#include "engine/device/Window.h"
#include "flow/Control.h"
#include "flow/PushAlarms.h"
#include "flow/SoundManager.h"
#include "flow/WorldClock.h"
#include "foundation/Localization.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "net/ServerManager.h"
#include "state/CloudData.h"
#include "state/DataManager.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_MainRoot.h"
#include "ui/hud/UI_Option.h"

namespace mb {
namespace {

const RegisterComponent<GameManager> registration("GameManager");
Ref<GameManager> s_instance;

} // namespace

GameManager& GameManager::Instance() {
    if (GameManager* live = s_instance.TryGet()) return *live;
    GameManager* found = GameObject::FindObjectOfType<GameManager>(true);
    if (!found) {
        GameObject* object = Templates::Instantiate(TemplatePath);
        found = object ? object->GetComponent<GameManager>() : nullptr;
        if (!found) {
            // Without its template the manager is still needed: it is made bare, and the fault says why.
            object = GameObject::Create(TemplatePath);
            found = object->AddComponent<GameManager>();
        }
    }
    s_instance = found;
    return *found;
}

bool GameManager::HasInstance() {
    return bool(s_instance);
}

void GameManager::Awake() {
    GameObject::DontDestroyOnLoad(&gameObject());
    SetRoutineHost(this);
    RefreshResolution();
    FlowPort::Attach(this);
    GameClockPort::Attach(this);
    GameFlowPort::Attach(&saveLink_);
    Application::FocusChanged().Add(this, &GameManager::OnApplicationFocus);
    resizeListener_ = Window::Events().Add([](const WindowEvent& e) {
        if (!GameManager::HasInstance()) return;
        if (e.kind == WindowEvent::Kind::Resized) GameManager::Instance().OnResized(e.width, e.height);
        // Coming back to the window from another one is no return to the game: only the link's action
        // runs.
        if (e.kind == WindowEvent::Kind::FocusGained) GameManager::Instance().LinkFinishActionInvoke();
    });
}

void GameManager::Update() {
    TickPlayPoint(Time::deltaTime());
}

void GameManager::OnDestroy() {
    FlowPort::Detach(this);
    GameClockPort::Detach(this);
    GameFlowPort::Detach(&saveLink_);
    Application::FocusChanged().Remove(this, &GameManager::OnApplicationFocus);
    Window::Events().Remove(resizeListener_);
}

void GameManager::OnResized(int pixelWidth, int pixelHeight) {
    ResetResolution(pixelWidth, pixelHeight);
    if (Control* control = Control::Find()) control->RefreshStartCamSize();
}

void GameManager::OnApplicationFocus(bool focus) {
    if (!focus) {
        if (Singleton<DataManager>::IsNull()) return;
        // The world owners of the stage and the tower leave their notifications behind.
        if (IsStageScene() || IsTowerScene()) PushAlarms::SetPushAlarm();
        DataManager::Instance().SaveBeforeLeaving();
        return;
    }
    UnbiasedTime::Instance().SessionStart();
    if (IsStageScene() && WorldClock::Exists() && WorldClock::Instance().HasClockHost())
        WorldClock::Instance().UpdateData();
    CancelAllLocalPush();
    RefreshResolutionDelay();
    LinkFinishActionInvoke();
}

void GameManager::OnApplicationQuit() {
    if (!Singleton<DataManager>::IsNull()) DataManager::Instance().SaveBeforeLeaving();
}

bool GameManager::OpenLinkURL(const std::string& url, std::function<void()> finishAction) {
    // A link refused opens no page, so there is no visit to act on at the return: its action is dropped,
    // and one kept for a page that did open stays.
    if (!Links::Open(url)) return false;
    linkFinishAction = std::move(finishAction);
    return true;
}

void GameManager::LinkFinishActionInvoke() {
    std::function<void()> action = std::move(linkFinishAction);
    linkFinishAction = nullptr;
    if (action) action();
}

void GameManager::GetServerTime() {
    ServerManager::Instance().GetServerTime();
}

void GameManager::CancelAllLocalPush() {
    Notifications::CancelAll();
}

namespace {

Routine CloudSaveOnNextFrame() {
    co_await WaitFrame{};
    co_await CloudData::SaveDataToSlot(false, nullptr);
}

} // namespace

void GameManager::CloudSaveNextFrame() {
    StartCoroutine(CloudSaveOnNextFrame(), "GameManager.CloudSaveNextFrame");
}

namespace {

// A failed save is told in the warning red.
constexpr const char* FailMarkup = "[c][ff5522]{0}[-][/c]";
// A second press within this time is one already running.
constexpr float CloudSaveGuardSeconds = 1;

void ToldCloudSave(bool saved) {
    std::string text = saved ? Localization::Get("msg_save_success")
                             : Format(FailMarkup, Localization::Get("msg_save_fail"));
    CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, text);
    UI_Control& screens = UI_Control::Instance();
    if (!screens.IsOpenUI(eGUISetID::Option)) {
        // The quick menu's save button shows its progress until it is redrawn.
        if (screens.IsOpenUI(eGUISetID::QuickMenu))
            if (GameObject* menu = screens.GetUIObj(eGUISetID::QuickMenu)) menu->SendMessage("ShowUI");
        return;
    }
    if (GameObject* screen = screens.GetUIObj(eGUISetID::Option))
        if (auto* option = screen->GetComponent<UI_Option>()) option->ShowUI();
}

Routine CloudSaveRoutine(bool force) {
    co_await CloudData::SaveDataToSlot(force, ToldCloudSave);
}

Routine ClearCloudSaving(Ref<GameManager> manager) {
    co_await WaitSeconds{CloudSaveGuardSeconds};
    if (GameManager* gm = manager.TryGet()) gm->EndCloudSaving();
}

} // namespace

void GameManager::CloudSave(bool force) {
    if (cloudSaving_) {
        if (SceneFlow::IsStageScene())
            if (UI_MainRoot* hud = UI_MainRoot::Instance())
                hud->ShowMsg(Localization::Get("msg_processing"), false, 0);
        return;
    }
    cloudSaving_ = true;
    StartCoroutine(ClearCloudSaving(this), "GameManager.CloudSaveGuard");
    StartCoroutine(CloudSaveRoutine(force), "GameManager.CloudSave");
}

void GameManager::PlayUpgradeSound() {
    SoundManager::Instance().Upgrade(0);
}

} // namespace mb
