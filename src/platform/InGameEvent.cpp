#include "platform/InGameEvent.h"

#include "platform/StatusName.h"

#include <cmath>
#include <fmt/format.h>

namespace mb::dravell {
namespace {

InGameEvent::Value Optional(const std::optional<std::string>& text) {
    if (!text) return std::monostate{};
    return *text;
}

std::string Quoted(const std::string& text) {
    return "\"" + InGameEvent::EscapeJsonString(text) + "\"";
}

// A whole number writes without a decimal point, as a number's plain text form does.
std::string NumberText(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return fmt::format("{}", int64_t(value));
    return fmt::format("{}", value);
}

} // namespace

std::string InGameEvent::EscapeJsonString(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += fmt::format("\\u{:04x}", int(c));
            else
                out += c;
        }
    }
    return out;
}

std::optional<std::string> InGameEvent::GetJsonKey(const Value& value,
                                                   const std::optional<Value>& defaultValue) {
    if (defaultValue && value == *defaultValue) return std::nullopt;
    if (auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (auto* text = std::get_if<std::string>(&value)) return Quoted(*text);
    if (auto* number = std::get_if<double>(&value)) return NumberText(*number);
    if (auto* list = std::get_if<std::vector<std::string>>(&value)) {
        std::vector<std::string> items;
        for (const auto& item : *list)
            items.push_back(Quoted(item));
        return "[" + Joined(items, ",") + "]";
    }
    if (auto* table = std::get_if<std::map<std::string, std::string>>(&value)) {
        std::vector<std::string> entries;
        for (const auto& [key, text] : *table)
            entries.push_back(Quoted(key) + ":" + Quoted(text));
        return "{" + Joined(entries, ",") + "}";
    }
    return std::nullopt;
}

std::string InGameEvent::ToJson() const {
    std::vector<std::string> members;
    for (const Property& property : Properties()) {
        if (std::holds_alternative<std::monostate>(property.value)) continue;
        if (auto text = GetJsonKey(property.value, property.defaultValue))
            members.push_back("\"" + property.key + "\":" + *text);
    }
    return "{" + Joined(members, ",") + "}";
}

std::vector<InGameEvent::Property> FirstTimeUserExperienceStepComplete::Properties() const {
    return {{"stepNumber", stepNumber_, std::nullopt},
            {"stepName", Optional(stepName_), std::nullopt},
            {"stepDesc", Optional(stepDesc), std::nullopt}};
}

std::vector<InGameEvent::Property> ProgressCheckpointComplete::Properties() const {
    return {{"checkpointNumber", checkpointNumber_, std::nullopt},
            {"checkpointName", Optional(checkpointName_), std::nullopt},
            {"checkpointType", Optional(checkpointType_), std::nullopt},
            {"checkpointDesc", Optional(checkpointDesc), std::nullopt}};
}

} // namespace mb::dravell
