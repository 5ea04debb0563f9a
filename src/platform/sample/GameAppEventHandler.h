#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/Event.h"

#include <memory>

namespace mb {
class Label;
}

namespace mb::dravell {

// Shows the last platform event in the sample scene's "event" label. While it lives it is the
// platform's receiver, in place of any other.
class GameAppEventHandler : public Component {
public:
    class EventConsumer : public Event::DravellEventReceiver {
    public:
        explicit EventConsumer(GameAppEventHandler& handler) : gameAppEventHandler(handler) {}
        void OnDravellUIVisible() override;
        void OnDravellUIHidden() override;
        void OnUserStateChange(const DravellSdkState& sdkState) override;

    private:
        GameAppEventHandler& gameAppEventHandler;
    };

    void ShowEvent(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<EventConsumer> consumer_;
    Ref<Label> eventLabel_;
};

} // namespace mb::dravell
