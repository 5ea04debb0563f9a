/*
 * Prepares cat names for labels, with or without markup.
 */
#include "ui/cats/CatNames.h"

#include "foundation/Localization.h"

namespace mb {
namespace {

constexpr const char* WordJoiner = "\u2060";

} // namespace

std::string CatNames::AsText(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    // Going byte by byte is fine in UTF-8: "[" never occurs inside a longer character.
    for (char c : name) {
        out += c;
        if (c == '[') out += WordJoiner;
    }
    return out;
}

std::string CatNames::NameOrNone(const std::string& name) {
    return name.empty() ? Localization::Get("noName") : name;
}

} // namespace mb
