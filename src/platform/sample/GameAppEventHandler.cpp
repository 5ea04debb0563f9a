/*
 * Turns platform events into text for one label. Awake finds the label and then registers a
 * consumer that forwards events to ShowEvent; OnDestroy takes that registration back. The consumer
 * holds a plain reference to its handler, so it must not stay registered once the handler is gone.
 */
#include "platform/sample/GameAppEventHandler.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "platform/DravellEventSenderImpl.h"
#include "platform/sample/SampleTexts.h"

namespace mb::dravell {
namespace {
const RegisterComponent<GameAppEventHandler> registration("GameAppEventHandler");
} // namespace

void GameAppEventHandler::EventConsumer::OnDravellUIVisible() {
    gameAppEventHandler.ShowEvent("event=OnDravellUIVisible");
}

void GameAppEventHandler::EventConsumer::OnDravellUIHidden() {
    gameAppEventHandler.ShowEvent("event=OnDravellUIHidden");
}

void GameAppEventHandler::EventConsumer::OnUserStateChange(const DravellSdkState& sdkState) {
    gameAppEventHandler.ShowEvent(
        "event=OnUserStateChange currentProfile = " + SampleTexts::ProfileText(sdkState.currentProfile) +
        ", previousProfile = " + SampleTexts::ProfileText(sdkState.previousProfile));
}

void GameAppEventHandler::Awake() {
    // Searched from the root, as the label need not lie below this object.
    if (GameObject* label = gameObject().root().FindDeep("event")) eventLabel_ = label->GetComponent<Label>();
    consumer_ = std::make_unique<EventConsumer>(*this);
    Event::RegisterEventReceiver(consumer_.get());
}

void GameAppEventHandler::OnDestroy() {
    // Events that come later wait for the next receiver rather than reach a destroyed one.
    if (DravellEventSenderImpl::Receiver() == consumer_.get()) Event::RegisterEventReceiver(nullptr);
}

void GameAppEventHandler::ShowEvent(const std::string& text) {
    // Without a label the event is dropped.
    if (Label* label = eventLabel_.TryGet()) label->SetText(text);
}

} // namespace mb::dravell
