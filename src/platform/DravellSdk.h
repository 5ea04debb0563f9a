#pragma once
#include "platform/SdkApi.h"

#include <string>

namespace mb::dravell {

class InGameEvent;
class Stats;

// The game's door to the platform: its access button and menu, the locale, events sent to it and
// the SDK's version. Each call goes to the one implementation, made on first use.
class DravellSdk {
public:
    using DravellSdkState = dravell::DravellSdkState;
    using DravellProfile = dravell::DravellProfile;
    using Locale = dravell::Locale;

    // Where the platform's menu opens.
    static constexpr int TOP_LEFT = 1;
    static constexpr int TOP_RIGHT = 2;
    static constexpr int BOTTOM_LEFT = 3;
    static constexpr int BOTTOM_RIGHT = 4;
    static constexpr int CENTER_RIGHT = 5;

    // Whether an implementation exists; asking never makes one.
    static bool IsInitialized();
    static void ShowDravellMenu(int location);
    static void HideDravellMenu();
    static void ShowDravellAccessButton();
    static void HideDravellAccessButton();
    static void SetLocale(const Locale& locale);
    static void LogHandledException(const std::exception* exception);
    static void LeaveBreadcrumb(const std::string& message);
    static void SendCLEvent(const std::string& clTypeName, const std::string& eventDataJson);
    // Sent as a CL event under the event's own name.
    static void LogInGameEvent(const InGameEvent& inGameEvent);
    static std::string GetSdkVersion();
    static bool IsFeatureSupported(Feature feature);
    // A new stats facade on every call.
    static Stats GetDravellStats();
};

} // namespace mb::dravell
