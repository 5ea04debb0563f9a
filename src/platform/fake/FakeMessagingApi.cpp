/*
 * Answers messaging and second-screen calls with one log line each, and keeps no state between
 * them.
 */
#include "platform/fake/FakeMessagingApi.h"

#include "platform/DvLog.h"

namespace mb::dravell {

// The parameter has no name, so the body cannot log the token by accident.
void FakeMessagingApi::OnPushToken(const std::string&) {
    DvLog::Log("OnPushToken");
}

void FakeMessagingApi::OnMessagingEvent(MessagingEventType eventType, const std::string&) {
    DvLog::Log("OnMessagingEvent: " + ToString(eventType));
}

void FakeMessagingApi::OnDeeplinkReceived(const std::string& deepLinkURL, bool) {
    DvLog::Log("OnDeeplinkReceived: " + deepLinkURL);
}

void FakeSecondScreenInputController::SetActiveLayout(const std::string& layoutName) {
    DvLog::Log("SetActiveLayout: " + layoutName);
}

} // namespace mb::dravell
