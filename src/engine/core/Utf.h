#pragma once
#include <string>
#include <string_view>

namespace mb {

// UTF-8 and UTF-16 conversion. Invalid input never throws: each bad sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
std::u32string Utf8ToCodepoints(std::string_view text);
std::string CodepointsToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);
bool IsValidUtf8(std::string_view text);
// Length in UTF-16 units, the way the rules count characters.
size_t Utf16Length(std::string_view text);

} // namespace mb
