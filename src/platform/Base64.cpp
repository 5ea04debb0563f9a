#include "platform/Base64.h"

#include <cctype>
#include <openssl/evp.h>

namespace mb::dravell {
namespace {

constexpr size_t GroupChars = 4;
constexpr size_t GroupBytes = 3;

bool InAlphabet(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/';
}

// OpenSSL's decoder forgives more than the standard form allows, so the form is checked first.
bool WellFormed(const std::string& text, size_t& padding) {
    if (text.size() % GroupChars != 0) return false;
    padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (!InAlphabet(text[i])) return false;
    return true;
}

} // namespace

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    std::string text((bytes.size() + GroupBytes - 1) / GroupBytes * GroupChars + 1, '\0');
    int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), int(bytes.size()));
    text.resize(size_t(length));
    return text;
}

std::optional<std::vector<uint8_t>> Base64::Decode(const std::string& text) {
    size_t padding = 0;
    if (!WellFormed(text, padding)) return std::nullopt;
    std::vector<uint8_t> bytes(text.size() / GroupChars * GroupBytes);
    int length =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (length < 0) return std::nullopt;
    // The decoder counts the filling '=' as zero bytes.
    bytes.resize(size_t(length) - padding);
    return bytes;
}

} // namespace mb::dravell
