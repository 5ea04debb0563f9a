/*
 * Reads locale, time zone, host name, system release and network state from the environment and
 * system calls, with fallbacks where the machine gives no locale, zone or name. Locale and
 * TimeZone look first at two overrides, which Override sets and an engine reset clears.
 */
#include "engine/device/SystemInfo.h"

#include "engine/core/Engine.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace mb {
namespace {

constexpr const char* FallbackLocale = "en-US";
constexpr const char* FallbackZone = "UTC";
constexpr const char* ZoneInfoPrefix = "/usr/share/zoneinfo/";
constexpr int SecondsPerMinute = 60;

std::string localeOverride, zoneOverride;

const bool resetHook = (Engine::OnReset([] { SystemInfo::Override({}, {}); }), true);

// Earlier names win, and a variable set to nothing counts as unset.
const char* FirstSet(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value) return value;
    return nullptr;
}

// "en_GB.UTF-8@euro" becomes "en-GB".
std::string ToTag(std::string posix) {
    // "C.UTF-8" is cut to "C" first, so it too gets the fallback.
    posix = posix.substr(0, posix.find_first_of(".@"));
    if (posix.empty() || posix == "C" || posix == "POSIX") return FallbackLocale;
    std::replace(posix.begin(), posix.end(), '_', '-');
    return posix;
}

std::string SystemZone() {
    // A leading colon is dropped: ":Europe/Paris" gives "Europe/Paris".
    if (const char* tz = FirstSet({"TZ"})) return tz[0] == ':' ? tz + 1 : tz;
    std::error_code error;
    auto target = std::filesystem::read_symlink("/etc/localtime", error).string();
    // Searching rather than matching the start also accepts a relative link:
    // "../usr/share/zoneinfo/Europe/Paris" gives "Europe/Paris".
    if (auto at = target.find(ZoneInfoPrefix); !error && at != std::string::npos)
        return target.substr(at + std::string(ZoneInfoPrefix).size());
    return FallbackZone;
}

} // namespace

std::string SystemInfo::Locale() {
    (void)resetHook;
    if (!localeOverride.empty()) return localeOverride;
    const char* posix = FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
    return posix ? ToTag(posix) : FallbackLocale;
}

std::string SystemInfo::TimeZone() {
    return zoneOverride.empty() ? SystemZone() : zoneOverride;
}

int SystemInfo::UtcOffsetMinutes() {
    if (!zoneOverride.empty() && zoneOverride == FallbackZone) return 0;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds: 19800 becomes 330.
    return int(local.tm_gmtoff / SecondsPerMinute);
}

std::string SystemInfo::DeviceName() {
    char name[256] = {};
    // The last byte stays zero, since gethostname need not end a name it cuts short.
    if (gethostname(name, sizeof name - 1) != 0 || !*name) return "desktop";
    return name;
}

std::string SystemInfo::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return "desktop";
    return std::string(system.sysname) + " " + system.release;
}

bool SystemInfo::IsNetworkReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    // ifa_addr is null for an interface without an address; the first match ends the loop.
    for (ifaddrs* i = list; i && !reachable; i = i->ifa_next)
        reachable = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
                    !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return reachable;
}

void SystemInfo::Override(std::string locale, std::string timeZone) {
    localeOverride = std::move(locale);
    zoneOverride = std::move(timeZone);
}

} // namespace mb
