#pragma once
#include "engine/core/Component.h"
#include "platform/Event.h"

#include <array>
#include <functional>
#include <memory>

namespace mb {

// The one receiver of the platform's events for the whole run. The player's first profile starts
// analytics, applies that profile's language and moves on to "ready"; a later change of profile
// reloads the stage through "load". It also keeps the notification channels.
class DravellEventHandler : public Component {
public:
    static constexpr std::array<const char*, 5> ChannelNames = {"offline", "fishing", "crane", "dailyEvent",
                                                                "kittyTrip"};
    static constexpr const char* LanguageKeySuffix = "_languageIndex";

    class EventConsumer : public dravell::Event::DravellEventReceiver {
    public:
        explicit EventConsumer(DravellEventHandler& handler) : dravellEventHandler(handler) {}
        void OnDravellUIVisible() override;
        void OnDravellUIHidden() override;
        void OnUserStateChange(const dravell::DravellSdkState& sdkState) override;

    private:
        DravellEventHandler& dravellEventHandler;
    };

    // The live handler, or null.
    static DravellEventHandler* instance();

    dravell::DravellSdkState CurState;
    bool isFirstLogIn = true;
    bool IsDravellUIVisible = false;
    std::function<void()> WhenDravellUIHidden;

    void ProcessUserStateChange(const dravell::DravellSdkState& sdkState);
    bool IsUserProfileChange() const;
    void StartAnalytics(bool isChangeSceneReady);
    // Shows the platform's access button now and hides it after the delay; a later call restarts it.
    void ShowDravellAccessButton_DelayHide(float delayTime);
    // The preference that keeps a profile's language.
    static std::string LanguageKey(const std::string& gamerProfileId);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void SetUpChannels();
    static Routine DelayHide(float delayTime);

    bool wasInit_ = false;
    bool analyticsRunning_ = false;
    RoutineHandle coAccessButton_;
    std::unique_ptr<EventConsumer> consumer_;
};

} // namespace mb
