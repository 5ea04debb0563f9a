#include "platform/desktop/DesktopProfile.h"

#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "engine/device/DeviceNotices.h"
#include "engine/device/Json.h"
#include "engine/device/SaveTrouble.h"
#include "engine/device/ShallowJson.h"
#include "engine/device/SystemInfo.h"
#include "platform/desktop/ProfileRescue.h"
#include "platform/desktop/SlotFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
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
// A phone names Chinese by its script; a desktop by its country.
constexpr std::pair<std::string_view, const char*> ChineseScripts[] = {
    {"CN", "zh-Hans"}, {"SG", "zh-Hans"}, {"TW", "zh-Hant"}, {"HK", "zh-Hant"}, {"MO", "zh-Hant"}};

Locale SystemLocale() {
    std::string tag = SystemInfo::Locale();
    auto dash = tag.find('-');
    if (dash == std::string::npos) return {tag, "", ""};
    Locale locale{tag.substr(0, dash), tag.substr(dash + 1), ""};
    if (locale.language == "zh")
        for (auto [country, script] : ChineseScripts)
            if (locale.country == country) locale.language = script;
    return locale;
}

std::string Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Each key holds a text, and the locale an object of texts; anything else is no profile of ours.
bool WellTyped(const nlohmann::json& object, std::string& error) {
    for (const char* key : {"playerId", "gamerProfileId", "handle"}) {
        auto it = object.find(key);
        if (it != object.end() && !it->is_string()) error = fmt::format("{} is not a text", key);
    }
    auto locale = object.find("locale");
    if (locale != object.end()) {
        if (!locale->is_object())
            error = "locale is not an object";
        else
            for (const auto& [key, value] : locale->items())
                if (!value.is_string()) error = fmt::format("locale's {} is not a text", Json::Quote(key));
    }
    return error.empty();
}

} // namespace

bool DesktopProfile::FromText(const std::string& text, DesktopProfile& profile, std::string& error) {
    JsonProblem problem;
    std::optional<nlohmann::json> parsed = ShallowJson::Parse(text, problem);
    if (!parsed) {
        error = problem.Describe(DesktopProfile::FileName);
        return false;
    }
    const nlohmann::json& object = *parsed;
    if (!object.is_object() || Text(object, "playerId").empty()) {
        error = "no playerId";
        return false;
    }
    if (!WellTyped(object, error)) return false;
    profile.playerId = Text(object, "playerId");
    profile.gamerProfileId = Text(object, "gamerProfileId");
    profile.handle = Text(object, "handle");
    if (profile.gamerProfileId.empty()) profile.gamerProfileId = profile.playerId;
    if (auto locale = object.find("locale"); locale != object.end())
        profile.locale = {Text(*locale, "language"), Text(*locale, "country"), Text(*locale, "variant")};
    if (profile.locale.language.empty()) profile.locale = SystemLocale();
    return true;
}

std::string DesktopProfile::ToText() const {
    nlohmann::ordered_json object = {
        {"playerId", playerId},
        {"gamerProfileId", gamerProfileId},
        {"handle", handle},
        {"locale",
         {{"language", locale.language}, {"country", locale.country}, {"variant", locale.variant}}}};
    // A user name need not be UTF-8: its bad bytes are written as replacement characters.
    return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

namespace {

constexpr const char* TownKeptKey = "msg_profileSetAside_townKept";
constexpr const char* TownNewKey = "msg_profileSetAside_townNew";

// Moves an unreadable profile aside, never over one kept earlier, and answers where it went; none
// when it could not be moved, and then it is left as it is and nothing is written over it.
std::optional<std::string> SetAside(const std::string& path, const std::string& why) {
    std::string aside = path + SetAsideSuffix;
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = path + SetAsideSuffix + "-" + std::to_string(n);
    std::error_code failed;
    std::filesystem::rename(path, aside, failed);
    if (failed) {
        Faults::Report(
            "profile", path,
            fmt::format("{}; it could not be set aside ({}) and is left as it is", why, failed.message()));
        return std::nullopt;
    }
    Faults::Report("profile", path, fmt::format("{}; it is kept as {}", why, aside));
    return aside;
}

// The player of a profile that could not be read: the id it still holds, or else the player whose
// town the folder holds, so that the town plays on rather than one begun afresh.
std::optional<std::string> RescuedPlayer(const std::optional<SlotFile::Bytes>& bytes) {
    if (bytes)
        if (auto id = ProfileRescue::ReadableId(
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())))
            return id;
    return ProfileRescue::NewestTown();
}

void TellSetAside(const std::string& aside, const std::string& playerId) {
    auto towns = ProfileRescue::Towns();
    bool kept =
        std::any_of(towns.begin(), towns.end(), [&](const auto& town) { return town.playerId == playerId; });
    DeviceNotices::Post(
        {kept ? TownKeptKey : TownNewKey, {std::filesystem::path(aside).filename().string()}});
}

} // namespace

DesktopProfile DesktopProfile::LoadOrCreate() {
    std::string path = DataFolder::File(FileName);
    std::optional<SlotFile::Bytes> bytes;
    std::string error;
    DesktopProfile profile;
    if (SlotFile::Read(path, bytes, error) && !bytes) return Create(path, NewId(), true);
    if (bytes && FromText(std::string(bytes->begin(), bytes->end()), profile, error)) return profile;
    std::optional<std::string> rescued = RescuedPlayer(bytes);
    std::optional<std::string> aside = SetAside(path, error);
    profile = Create(aside ? path : std::string(), rescued.value_or(NewId()), !rescued);
    if (aside) TellSetAside(*aside, profile.playerId);
    return profile;
}

// A profile for the player, written to the path; an empty path is one that cannot be written
// (what stands there could not be moved aside).
DesktopProfile DesktopProfile::Create(const std::string& path, std::string playerId, bool firstLaunch) {
    DesktopProfile profile{playerId, playerId, Handle(), SystemLocale(), firstLaunch};
    std::string text = profile.ToText();
    std::string error;
    if (!path.empty() && SlotFile::Write(path, SlotFile::Bytes(text.begin(), text.end()), error))
        return profile;
    // A player no later start knows again: what is saved under this id would not be found.
    SaveTrouble::Report(SaveTrouble::Place::Device,
                        path.empty() ? SaveTrouble::Cause::Other : SaveTrouble::FromErrno(errno));
    // In a folder the game may not make, the save's notice already says why.
    if (!path.empty() && !DataFolder::CannotBeMade())
        Faults::Report("profile", path, fmt::format("a new profile could not be written: {}", error));
    return profile;
}

DravellProfile DesktopProfile::ToPlatformProfile() const {
    // The desktop signs in to nothing, so the profile carries no access token.
    return {gamerProfileId, playerId, "", locale, playerId};
}

} // namespace mb::dravell
