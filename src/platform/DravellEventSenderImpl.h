#pragma once
#include "platform/Event.h"

#include <string>

namespace mb::dravell {

// The road of platform events: queued from any thread, delivered on the main thread once a frame.
class DravellEventSenderImpl {
public:
    // Any thread. Parses the event's JSON text and queues it; a text that is not JSON fails back
    // to the caller and queues nothing.
    static void AddDravellEvent(const std::string& eventJson);
    static void RegisterEventReceiver(Event::DravellEventReceiver* receiver);
    static Event::DravellEventReceiver* Receiver();
    // Main thread, once a frame: hands every queued event to the receiver in arrival order. An
    // event of unknown kind is dropped with a fault, and the rest wait for the next frame. While
    // no receiver is registered the events wait for one.
    static void DispatchEventsToGameApp();
    // The id of an event's JSON text, for the log: the message of a user-state event carries the
    // player's access token, so nothing else of it is ever written.
    static std::string EventIdOf(const std::string& eventJson);
    // The JSON text of an event, as the platform sends it.
    static std::string WriteEvent(const Event::DravellEvent& event);
    // A log-in: a state with a current profile and no previous one.
    static bool WasLoggedIn(const DravellSdkState& state);
    static size_t QueuedCount();
    static void Reset();
};

} // namespace mb::dravell
