#pragma once
#include <string>

namespace mb {

// What the game may know of the machine: the player's language and region, the time zone, a name for
// the device, and whether a network is there at all.
class SystemInfo {
public:
    // "en-GB", from LC_ALL, LC_MESSAGES or LANG; "en-US" when none says.
    static std::string Locale();
    // "Europe/Paris", from TZ or the system's zone; "UTC" when unknown.
    static std::string TimeZone();
    // Minutes east of UTC now.
    static int UtcOffsetMinutes();
    static std::string DeviceName();
    // The system's name and release, "Linux 6.1.0-18-amd64"; "desktop" when unknown.
    static std::string OperatingSystem();
    // An interface other than loopback is up with an address.
    static bool IsNetworkReachable();
    // The play driver fixes these so that runs repeat; empty texts go back to the machine's.
    static void Override(std::string locale, std::string timeZone);
};

} // namespace mb
