#include "platform/DravellSdkTypes.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace mb::dravell {
namespace {

using nlohmann::json;

std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

json Object(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : json::object();
}

json WriteProfile(const std::optional<DravellProfile>& profile) {
    if (!profile) return nullptr;
    return {{"gamerProfileId", profile->gamerProfileId},
            {"loggingId", profile->loggingId},
            {"dravellAccessToken", profile->dravellAccessToken},
            {"locale",
             {{"language", profile->locale.language},
              {"country", profile->locale.country},
              {"variant", profile->locale.variant}}},
            {"playerId", profile->playerId}};
}

DravellProfile ReadProfile(const json& object) {
    json locale = Object(object, "locale");
    return {Text(object, "gamerProfileId"),
            Text(object, "loggingId"),
            Text(object, "dravellAccessToken"),
            {Text(locale, "language"), Text(locale, "country"), Text(locale, "variant")},
            Text(object, "playerId")};
}

} // namespace

std::string SdkStateJson::Write(const DravellSdkState& state) {
    json object = {{"currentProfile", WriteProfile(state.currentProfile)},
                   {"previousProfile", WriteProfile(state.previousProfile)}};
    return object.dump();
}

DravellSdkState SdkStateJson::Read(const std::string& text) {
    json object = json::parse(text);
    if (!object.is_object()) object = json::object();
    DravellSdkState state{ReadProfile(Object(object, "currentProfile")),
                          ReadProfile(Object(object, "previousProfile"))};
    FixEmptyObjects(state);
    return state;
}

void SdkStateJson::FixEmptyObjects(DravellSdkState& state) {
    if (state.currentProfile && state.currentProfile->playerId.empty()) state.currentProfile.reset();
    if (state.previousProfile && state.previousProfile->playerId.empty()) state.previousProfile.reset();
}

std::pair<std::string, std::string> SdkStateJson::ReadEvent(const std::string& text) {
    json object = json::parse(text);
    if (!object.is_object()) throw std::invalid_argument("a platform event is a JSON object");
    return {Text(object, "eventId"), Text(object, "eventMsg")};
}

std::string SdkStateJson::WriteEvent(const std::string& eventId, const std::string& eventMsg) {
    return json{{"eventId", eventId}, {"eventMsg", eventMsg}}.dump();
}

std::string SdkStateJson::EventIdOf(const std::string& text) {
    json object = json::parse(text, nullptr, false);
    if (object.is_object() && object.contains("eventId") && object["eventId"].is_string())
        return object["eventId"].get<std::string>();
    return "(unreadable)";
}

} // namespace mb::dravell
