#include "platform/DravellEventSenderImpl.h"

#include "engine/core/Faults.h"
#include "platform/DvLog.h"
#include "platform/SdkProvider.h"

#include <deque>
#include <mutex>
#include <stdexcept>

namespace mb::dravell {
namespace {

std::mutex queueLock;
std::deque<Event::DravellEvent> eventQueue;
Event::DravellEventReceiver* gameAppEventReceiver = nullptr;

std::optional<Event::DravellEvent> TakeFirst() {
    std::lock_guard lock(queueLock);
    if (eventQueue.empty()) return std::nullopt;
    Event::DravellEvent event = std::move(eventQueue.front());
    eventQueue.pop_front();
    return event;
}

// A log-in or a log-out changes who the crash reports speak of; a switch between two profiles
// does not.
void RefreshCrashReporter(const DravellSdkState& state) {
    bool logIn = DravellEventSenderImpl::WasLoggedIn(state);
    bool logOut = !state.currentProfile && state.previousProfile;
    if (logIn || logOut) SdkProvider::GetSdk().UpdateCrashReporterConfig();
}

void DeliverUserState(const Event::DravellEvent& event, Event::DravellEventReceiver& receiver) {
    DvLog::Log("DravellEventSenderImpl ON_USER_STATE_CHANGE");
    DravellSdkState state = SdkStateJson::Read(event.eventMsg);
    DvLog::Log("  currentPlayerId=" + (state.currentProfile ? state.currentProfile->playerId : ""));
    DvLog::Log("  previousPlayerId=" + (state.previousProfile ? state.previousProfile->playerId : ""));
    RefreshCrashReporter(state);
    receiver.OnUserStateChange(state);
}

void Deliver(const Event::DravellEvent& event, Event::DravellEventReceiver& receiver) {
    DvLog::Log("DravellEventSenderImpl " + event.eventId);
    if (event.eventId == Event::ON_DRAVELL_UI_HIDDEN) {
        DvLog::Log("DravellEventSenderImpl ON_DRAVELL_UI_HIDDEN");
        receiver.OnDravellUIHidden();
    } else if (event.eventId == Event::ON_USER_STATE_CHANGE) {
        DeliverUserState(event, receiver);
    } else if (event.eventId == Event::ON_DRAVELL_UI_VISIBLE) {
        DvLog::Log("DravellEventSenderImpl ON_DRAVELL_UI_VISIBLE");
        receiver.OnDravellUIVisible();
    } else {
        throw std::logic_error("no such platform event: " + event.eventId);
    }
}

} // namespace

void Event::RegisterEventReceiver(DravellEventReceiver* eventReceiver) {
    DravellEventSenderImpl::RegisterEventReceiver(eventReceiver);
}

void DravellEventSenderImpl::AddDravellEvent(const std::string& eventJson) {
    auto [eventId, eventMsg] = SdkStateJson::ReadEvent(eventJson);
    Event::DravellEvent event{std::move(eventId), std::move(eventMsg)};
    std::lock_guard lock(queueLock);
    eventQueue.push_back(std::move(event));
}

void DravellEventSenderImpl::RegisterEventReceiver(Event::DravellEventReceiver* receiver) {
    std::lock_guard lock(queueLock);
    gameAppEventReceiver = receiver;
}

Event::DravellEventReceiver* DravellEventSenderImpl::Receiver() {
    std::lock_guard lock(queueLock);
    return gameAppEventReceiver;
}

void DravellEventSenderImpl::DispatchEventsToGameApp() {
    while (Event::DravellEventReceiver* receiver = Receiver()) {
        std::optional<Event::DravellEvent> event = TakeFirst();
        if (!event) return;
        try {
            Deliver(*event, *receiver);
        } catch (const std::exception& e) {
            // The event is lost; those behind it go on next frame.
            Faults::Report("platform event", event->eventId, e.what());
            return;
        }
    }
}

std::string DravellEventSenderImpl::EventIdOf(const std::string& eventJson) {
    return SdkStateJson::EventIdOf(eventJson);
}

std::string DravellEventSenderImpl::WriteEvent(const Event::DravellEvent& event) {
    return SdkStateJson::WriteEvent(event.eventId, event.eventMsg);
}

bool DravellEventSenderImpl::WasLoggedIn(const DravellSdkState& state) {
    return state.currentProfile && !state.previousProfile;
}

size_t DravellEventSenderImpl::QueuedCount() {
    std::lock_guard lock(queueLock);
    return eventQueue.size();
}

void DravellEventSenderImpl::Reset() {
    std::lock_guard lock(queueLock);
    eventQueue.clear();
    gameAppEventReceiver = nullptr;
}

} // namespace mb::dravell
