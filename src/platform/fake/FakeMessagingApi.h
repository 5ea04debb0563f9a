#pragma once
#include "platform/SdkApi.h"

namespace mb::dravell {

// Messaging off the platform: each call leaves a line, and a push token never appears in it.
class FakeMessagingApi : public SdkApi::IMessaging {
public:
    void OnPushToken(const std::string& pushDeviceToken) override;
    void OnMessagingEvent(MessagingEventType eventType, const std::string& jsonString) override;
    void OnDeeplinkReceived(const std::string& deepLinkURL, bool processedByGame) override;
};

// Second-screen layouts off the platform: named in the log, nothing more.
class FakeSecondScreenInputController : public SdkApi::ISecondScreenInputController {
public:
    void SetActiveLayout(const std::string& layoutName) override;
};

} // namespace mb::dravell
