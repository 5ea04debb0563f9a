#include "platform/desktop/DesktopProfile.h"

#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Json.h"
#include "engine/device/SystemInfo.h"
#include "platform/desktop/SlotFile.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

namespace mb::dravell {
namespace {

// As long as the platform's own player ids: upper-case letters and digits.
constexpr size_t IdLength = 26;
constexpr std::string_view IdAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr const char* SetAsideSuffix = ".unreadable";
constexpr const char* DefaultHandle = "Player";

// An identity, not a game event: it comes from the system's entropy, not the seeded generator,
// so that two players never share one.
std::string NewId() {
    std::random_device entropy;
    std::uniform_int_distribution<size_t> pick(0, IdAlphabet.size() - 1);
    std::string id;
    for (size_t i = 0; i < IdLength; ++i)
        id += IdAlphabet[pick(entropy)];
    return id;
}

std::string Handle() {
    const char* user = std::getenv("USER");
    return user && *user ? user : DefaultHandle;
}

// "en-GB" from the device becomes language "en", country "GB".
Locale SystemLocale() {
    std::string tag = SystemInfo::Locale();
    auto dash = tag.find('-');
    if (dash == std::string::npos) return {tag, "", ""};
    return {tag.substr(0, dash), tag.substr(dash + 1), ""};
}

std::string Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Parse(const std::string& text, DesktopProfile& profile, std::string& error) {
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error&) {
        error = Json::Check(text).Describe(DesktopProfile::FileName);
        return false;
    }
    if (!object.is_object() || Text(object, "playerId").empty()) {
        error = "no playerId";
        return false;
    }
    profile.playerId = Text(object, "playerId");
    profile.gamerProfileId = Text(object, "gamerProfileId");
    profile.handle = Text(object, "handle");
    if (profile.gamerProfileId.empty()) profile.gamerProfileId = profile.playerId;
    nlohmann::json locale = object.value("locale", nlohmann::json::object());
    if (locale.is_object())
        profile.locale = {Text(locale, "language"), Text(locale, "country"), Text(locale, "variant")};
    if (profile.locale.language.empty()) profile.locale = SystemLocale();
    return true;
}

std::string Write(const DesktopProfile& profile) {
    nlohmann::ordered_json object = {{"playerId", profile.playerId},
                                     {"gamerProfileId", profile.gamerProfileId},
                                     {"handle", profile.handle},
                                     {"locale",
                                      {{"language", profile.locale.language},
                                       {"country", profile.locale.country},
                                       {"variant", profile.locale.variant}}}};
    return object.dump(2) + "\n";
}

void SetAside(const std::string& path) {
    std::error_code ignored;
    std::filesystem::rename(path, path + SetAsideSuffix, ignored);
}

} // namespace

DesktopProfile DesktopProfile::LoadOrCreate() {
    std::string path = DataFolder::File(FileName);
    std::optional<SlotFile::Bytes> bytes;
    std::string error;
    DesktopProfile profile;
    if (!SlotFile::Read(path, bytes, error)) {
        Faults::Report("profile", path, error);
        SetAside(path);
    } else if (bytes) {
        if (Parse(std::string(bytes->begin(), bytes->end()), profile, error)) return profile;
        Faults::Report("profile", path, error);
        SetAside(path);
    }
    profile = {NewId(), "", Handle(), SystemLocale(), true};
    profile.gamerProfileId = profile.playerId;
    std::string text = Write(profile);
    if (!SlotFile::Write(path, SlotFile::Bytes(text.begin(), text.end()), error))
        Faults::Report("profile", path, error);
    return profile;
}

DravellProfile DesktopProfile::ToPlatformProfile() const {
    // The desktop signs in to nothing, so the profile carries no access token.
    return {gamerProfileId, playerId, "", locale, playerId};
}

} // namespace mb::dravell
