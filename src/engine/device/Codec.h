#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mb {

// Text encodings the game's web calls and saved slots use.
class Codec {
public:
    static std::string Base64Encode(std::string_view bytes);
    // Nothing when the text is not Base64.
    static std::optional<std::string> Base64Decode(std::string_view text);
    // Lower-case hexadecimal MD5 digest.
    static std::string Md5Hex(std::string_view bytes);
    // Everything but letters, digits and "-._~" becomes %XX.
    static std::string PercentEncode(std::string_view text);
    static std::string PercentDecode(std::string_view text);
};

} // namespace mb
