#pragma once
#include "cats/CatBones.h"
#include "economy/FlowPort.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "flow/AccountDeletion.h"
#include "flow/AnalyticsEvents.h"
#include "flow/CachedWaits.h"
#include "flow/GameFlowLink.h"
#include "flow/GameLanguage.h"
#include "flow/HelpPages.h"
#include "flow/NotifyPermission.h"
#include "flow/SceneFlow.h"
#include "flow/ScreenCapture.h"
#include "flow/ScreenRatio.h"
#include "flow/SupportMail.h"
#include "foundation/GameClockPort.h"
#include "foundation/MotionHelpers.h"
#include "foundation/NumberTexts.h"
#include "foundation/ObjectLoading.h"
#include "foundation/RandomHelpers.h"
#include "foundation/TimeTexts.h"
#include "foundation/TimedActions.h"
#include "ui/framework/GuiHelpers.h"

#include <functional>

namespace mb {

struct WindowEvent;

// The one manager of the whole run: made in the intro scene from its template and kept across
// every scene change. Its operations live in its groups; it answers the rules' questions about
// scenes and hears the game clock's server time.
class GameManager : public Component,
                    public TimedActions,
                    public NumberTexts,
                    public TimeTexts,
                    public RandomHelpers,
                    public CatBones,
                    public CachedWaits,
                    public SceneFlow,
                    public GameLanguage,
                    public ScreenRatio,
                    public AnalyticsEvents,
                    public AccountDeletion,
                    public ScreenCapture,
                    public SupportMail,
                    public HelpPages,
                    public NotifyPermission,
                    public GuiHelpers,
                    public MotionHelpers,
                    public ObjectLoading,
                    public FlowPort,
                    public GameClockPort {
public:
    static constexpr const char* TemplatePath = "GameManager";

    // The manager already in the scenes, else a new one from its template.
    static GameManager& Instance();
    static bool HasInstance();

    // Called by the intro's start; there is nothing to prepare on the desktop.
    void StartApp() {}
    void LogEvent_Build(const std::string&, int) {}
    void GameServiceLoginForce() {}
    // The crash-report keys of the save layer and the stage go nowhere in this edition.
    static void SetCrashKey(const std::string&, const std::string&) {}

    // Leaving (minimised, or a long sleep of the machine) and coming back.
    void OnApplicationFocus(bool focus);
    // A new window shape: the logical screen starts again from 1080 x 1920 and the stage camera's
    // start size follows.
    void OnResized(int pixelWidth, int pixelHeight);
    // Closing as the window does: whatever is marked is saved first.
    void OnApplicationQuit();

    // Opens a web or mail address from a notice or a button: http, https and mailto only, handed to the
    // desktop's opener as one argument, never through a shell. False when refused. The action of a link
    // that opened, replacing any earlier one, runs once when the player comes back to the game; a refused
    // link keeps none.
    bool OpenLinkURL(const std::string& url, std::function<void()> finishAction = {});
    void LinkFinishActionInvoke();

    // Every local notification of the game is withdrawn.
    void CancelAllLocalPush();

    // What the rules ask.
    bool IsStageScene() const override { return SceneFlow::IsStageScene(); }
    bool IsTowerScene() const override { return SceneFlow::IsTowerScene(); }
    void CloudSaveNextFrame() override;
    // The player's own save of the town to the cloud slot, at once: its toast tells how it went and
    // the options screen shows the save button again. A second press while one runs is told so.
    void CloudSave(bool force);
    bool IsCloudSaving() const { return cloudSaving_; }
    void EndCloudSaving() { cloudSaving_ = false; }
    void SendForestEvent(int mapSize) override { AppsFlyerForest(mapSize); }
    void AdsWatchedEvent(int count) override { AppsFlyerAdsWatchedEvent(count); }
    void RetentionEvent(int day) override { AppsFlyerRetentionEvent(day); }
    void PlayUpgradeSound() override;
    // What the game clock asks and tells.
    void GetServerTime() override;
    void ServerTimeOn(int64_t timeOffset) override { HandOverServerTime(timeOffset); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Callbacks<const WindowEvent&>::Id resizeListener_{};
    std::function<void()> linkFinishAction;
    GameFlowLink saveLink_;
    bool cloudSaving_ = false;
};

} // namespace mb
