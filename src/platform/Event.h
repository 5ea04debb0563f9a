#pragma once
#include "platform/DravellSdkTypes.h"

#include <string>
#include <string_view>

namespace mb::dravell {

// Platform events as the game receives them: one registered receiver, always called on the main
// thread, in the order the platform sent the events.
class Event {
public:
    static constexpr std::string_view ON_USER_STATE_CHANGE = "onUserStateChange";
    static constexpr std::string_view ON_DRAVELL_UI_VISIBLE = "onDravellUiVisible";
    static constexpr std::string_view ON_DRAVELL_UI_HIDDEN = "onDravellUiHidden";

    // One message from the platform; eventMsg is itself a JSON text.
    struct DravellEvent {
        std::string eventId;
        std::string eventMsg;
    };

    // What the game implements to hear from the platform.
    class DravellEventReceiver {
    public:
        virtual ~DravellEventReceiver() = default;
        virtual void OnDravellUIVisible() = 0;
        virtual void OnDravellUIHidden() = 0;
        virtual void OnUserStateChange(const DravellSdkState& sdkState) = 0;
    };

    // Keeps the one receiver; a later call replaces it, and null forgets it. The receiver must
    // stay alive while registered.
    static void RegisterEventReceiver(DravellEventReceiver* eventReceiver);
};

} // namespace mb::dravell
