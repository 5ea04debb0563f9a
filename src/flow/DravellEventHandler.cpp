/*
 * Receives the platform's events for the whole run of the game and turns profile changes into a
 * language choice and a scene move. One instance survives scene loads; it registers its consumer
 * in Start, and the consumer passes each state change to ProcessUserStateChange, which decides
 * whether StartAnalytics runs. It also shows the platform's access button for a limited time.
 */
#include "flow/DravellEventHandler.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Analytics.h"
#include "engine/device/Notifications.h"
#include "engine/device/Preferences.h"
#include "flow/GameManager.h"
#include "platform/DravellEventSenderImpl.h"
#include "platform/DravellSdk.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Option.h"

namespace mb {
namespace {

// No language kept for the profile: the game takes the player's own.
constexpr int NoLanguage = -1;

const RegisterComponent<DravellEventHandler> registration("DravellEventHandler");
// OnDestroy does not clear this; instance() relies on the Ref giving null once the object is gone.
Ref<DravellEventHandler> live;

} // namespace

DravellEventHandler* DravellEventHandler::instance() {
    return live.TryGet();
}

std::string DravellEventHandler::LanguageKey(const std::string& gamerProfileId) {
    return gamerProfileId + LanguageKeySuffix;
}

void DravellEventHandler::Awake() {
    if (live) {
        // Marks a second copy, so that its Start registers no consumer and its OnDestroy leaves
        // the live handler's registration and button alone.
        wasInit_ = true;
        GameObject::Destroy(&gameObject());
        return;
    }
    live = this;
    isFirstLogIn = true;
    GameObject::DontDestroyOnLoad(&gameObject());
    SetUpChannels();
}

void DravellEventHandler::Start() {
    if (wasInit_) return;
    consumer_ = std::make_unique<EventConsumer>(*this);
    // The platform gets a raw pointer while this object keeps ownership, which is why OnDestroy
    // must withdraw it, though only if no other receiver has taken its place.
    dravell::Event::RegisterEventReceiver(consumer_.get());
}

void DravellEventHandler::OnDestroy() {
    if (wasInit_) return;
    if (coAccessButton_) {
        StopCoroutine(coAccessButton_);
        dravell::DravellSdk::HideDravellAccessButton();
    }
    // Later events wait for the next receiver rather than reach a destroyed one.
    if (consumer_ && dravell::DravellEventSenderImpl::Receiver() == consumer_.get())
        dravell::Event::RegisterEventReceiver(nullptr);
}

void DravellEventHandler::SetUpChannels() {
    // Channels the player has tuned keep their settings; only missing ones are made.
    for (const char* name : ChannelNames)
        if (!Notifications::HasChannel(name)) Notifications::RegisterChannel(name, name);
}

void DravellEventHandler::EventConsumer::OnDravellUIVisible() {
    dravellEventHandler.IsDravellUIVisible = true;
}

void DravellEventHandler::EventConsumer::OnDravellUIHidden() {
    dravellEventHandler.IsDravellUIVisible = false;
    if (std::function<void()> action = std::move(dravellEventHandler.WhenDravellUIHidden)) {
        // Cleared before the call, so the action runs once and may set a new one for the next
        // hiding without losing it.
        dravellEventHandler.WhenDravellUIHidden = nullptr;
        action();
    }
}

void DravellEventHandler::EventConsumer::OnUserStateChange(const dravell::DravellSdkState& sdkState) {
    dravellEventHandler.ProcessUserStateChange(sdkState);
}

void DravellEventHandler::ProcessUserStateChange(const dravell::DravellSdkState& sdkState) {
    // Stored before the profile check, so a state without a profile is still remembered although
    // nothing else follows.
    CurState = sdkState;
    if (!CurState.currentProfile) return;
    if (isFirstLogIn) {
        isFirstLogIn = false;
        StartAnalytics(true);
    } else if (IsUserProfileChange()) {
        if (GameObject* screen = UI_Control::Instance().GetUIObj(eGUISetID::Option))
            if (auto* option = screen->GetComponent<UI_Option>()) option->SetClosedByChangeProfile(true);
        StartAnalytics(false);
    } else if (SceneManager::ActiveName() == SceneFlow::IntroScene) {
        StartAnalytics(false);
    }
}

bool DravellEventHandler::IsUserProfileChange() const {
    if (!CurState.previousProfile) return true;
    return !CurState.currentProfile ||
           CurState.previousProfile->gamerProfileId != CurState.currentProfile->gamerProfileId;
}

void DravellEventHandler::StartAnalytics(bool isChangeSceneReady) {
    // The flag turns away a nested call made while the language or scene change below is still
    // running; it drops at the end, so later profile changes pass.
    if (analyticsRunning_ || !CurState.currentProfile) return;
    analyticsRunning_ = true;
    const std::string& profileId = CurState.currentProfile->gamerProfileId;
    // Both consents are recorded as granted; nothing leaves the machine.
    Analytics::Event(
        "analyticsStart",
        {{"userId", profileId}, {"consent", "granted"}, {"clientVersion", AnalyticsEvents::ClientVersion()}});
    GameManager::Instance().SetLanguage(Preferences::GetInt(LanguageKey(profileId), NoLanguage));
    if (!SceneFlow::IsReadyScene())
        GameManager::Instance().MoveScene(isChangeSceneReady ? SceneFlow::ReadyScene : SceneFlow::LoadScene);
    analyticsRunning_ = false;
}

void DravellEventHandler::ShowDravellAccessButton_DelayHide(float delayTime) {
    // Ends the earlier countdown, so a second call gets its full time: with 3.5 seconds, calls at
    // 0 and 2 hide the button at 5.5, not 3.5.
    StopCoroutine(coAccessButton_);
    coAccessButton_ = StartCoroutine(DelayHide(delayTime), "DravellEventHandler.AccessButton");
}

Routine DravellEventHandler::DelayHide(float delayTime) {
    dravell::DravellSdk::ShowDravellAccessButton();
    co_await WaitSeconds{delayTime};
    dravell::DravellSdk::HideDravellAccessButton();
    // Looks the handler up again because it may have gone during the wait. The emptied handle
    // tells OnDestroy that no button is left to hide.
    if (DravellEventHandler* handler = instance()) handler->coAccessButton_ = {};
}

} // namespace mb
