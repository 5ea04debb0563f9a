/*
 * Turns the user state and platform events into JSON text and back. Incoming text passes through
 * ParseEventText, which throws on text it cannot accept, and the fields are then read leniently,
 * so a missing or mistyped one becomes empty. An absent profile is written as null, read as a
 * profile with empty fields and turned back into none by FixEmptyObjects. EventIdOf stands apart:
 * it serves logging and must give an answer even for broken text.
 */
#include "platform/DravellSdkTypes.h"

#include "engine/device/ShallowJson.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace mb::dravell {
namespace {

using nlohmann::json;

// Gives an empty string for a key that is missing or holds another type: {"playerId": 42} reads as
// no player id, without an exception.
std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Falls back to an empty object, so lookups nested below it, such as the language inside a missing
// locale, also come out empty.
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

// Text from the platform is anyone's: one nested past any event of ours is refused, as is one
// that is no JSON, with why.
json ParseEventText(const std::string& text, std::string_view what) {
    JsonProblem problem;
    std::optional<json> parsed = ShallowJson::Parse(text, problem);
    if (!parsed) throw std::invalid_argument(problem.Describe(what));
    return std::move(*parsed);
}

// Text that is not UTF-8 is written with replacement characters rather than refused.
std::string Dump(const json& object) {
    // An indent of -1 keeps the text on one line. With the library's default error handler a
    // single bad byte would make dump throw.
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

std::string SdkStateJson::Write(const DravellSdkState& state) {
    json object = {{"currentProfile", WriteProfile(state.currentProfile)},
                   {"previousProfile", WriteProfile(state.previousProfile)}};
    return Dump(object);
}

DravellSdkState SdkStateJson::Read(const std::string& text) {
    json object = ParseEventText(text, "the user state");
    // Valid JSON of another kind, such as an array, counts as a state with neither profile,
    // whereas ReadEvent throws for it.
    if (!object.is_object()) object = json::object();
    DravellSdkState state{ReadProfile(Object(object, "currentProfile")),
                          ReadProfile(Object(object, "previousProfile"))};
    FixEmptyObjects(state);
    return state;
}

// The player id decides whether a profile exists. One with a logging id but no player id is
// dropped too, so such a profile does not survive Write followed by Read.
void SdkStateJson::FixEmptyObjects(DravellSdkState& state) {
    if (state.currentProfile && state.currentProfile->playerId.empty()) state.currentProfile.reset();
    if (state.previousProfile && state.previousProfile->playerId.empty()) state.previousProfile.reset();
}

std::pair<std::string, std::string> SdkStateJson::ReadEvent(const std::string& text) {
    json object = ParseEventText(text, "the platform event");
    if (!object.is_object()) throw std::invalid_argument("a platform event is a JSON object");
    // Only the outer shape is enforced: {"eventId": "a"} gives "a" and an empty message, and it is
    // up to the receiver to deal with an empty id.
    return {Text(object, "eventId"), Text(object, "eventMsg")};
}

std::string SdkStateJson::WriteEvent(const std::string& eventId, const std::string& eventMsg) {
    return Dump(json{{"eventId", eventId}, {"eventMsg", eventMsg}});
}

std::string SdkStateJson::EventIdOf(const std::string& text) {
    // With exceptions switched off, bad text yields a discarded value that is no object and so
    // reaches the fallback. ReceiveEvent relies on this, since it asks for the id before its try
    // block.
    json object = json::parse(text, nullptr, false);
    if (object.is_object() && object.contains("eventId") && object["eventId"].is_string())
        return object["eventId"].get<std::string>();
    return "(unreadable)";
}

} // namespace mb::dravell
