/*
 * Encodes and decodes Base64 and percent escapes and computes MD5 digests, leaving the real work
 * to OpenSSL and curl. Each method copies the library's result into a string the caller owns.
 * Base64Decode checks the text itself first, because the block decoder does not report how much of
 * its output is padding.
 */
#include "engine/device/Codec.h"

#include <curl/curl.h>
#include <memory>
#include <openssl/evp.h>

namespace mb {
namespace {

constexpr size_t Md5Length = 16;
constexpr size_t Base64Group = 4;

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// curl's own escaping, without a handle: a null handle is allowed for these two calls.
struct CurlFree {
    void operator()(char* text) const { curl_free(text); }
};

} // namespace

std::string Codec::Base64Encode(std::string_view bytes) {
    // Every started group of three bytes takes four characters: 4 bytes give 4 * (6 / 3) = 8.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(size_t(written));
    return out;
}

std::optional<std::string> Codec::Base64Decode(std::string_view text) {
    if (text.size() % Base64Group != 0) return std::nullopt;
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the last two characters may be '='. An earlier one falls through to the check below
        // and is refused, as in "Q=Q=".
        bool tail = i + 2 >= text.size();
        if (text[i] == '=' && tail) {
            ++padding;
            continue;
        }
        // Padding only at the very end, and nothing after it.
        if (!IsBase64Char(text[i]) || padding > 0) return std::nullopt;
    }
    // Room for the full blocks, padding included: "QQ==" decodes to 3 bytes, and taking off its 2
    // padding characters leaves 1.
    std::string out(3 * text.size() / 4, '\0');
    int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (written < 0) return std::nullopt;
    // The block decoder counts padding as zero bytes; they are not part of the data.
    out.resize(size_t(written) - padding);
    return out;
}

std::string Codec::Md5Hex(std::string_view bytes) {
    unsigned char digest[Md5Length];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so a byte of 0x0A is written as "0a" and the 16 bytes make 32 digits.
        out += Hex[digest[i] >> 4];
        out += Hex[digest[i] & 0xf];
    }
    return out;
}

std::string Codec::PercentEncode(std::string_view text) {
    std::unique_ptr<char, CurlFree> escaped(curl_easy_escape(nullptr, text.data(), int(text.size())));
    return escaped ? std::string(escaped.get()) : std::string();
}

std::string Codec::PercentDecode(std::string_view text) {
    int length = 0;
    std::unique_ptr<char, CurlFree> plain(
        curl_easy_unescape(nullptr, text.data(), int(text.size()), &length));
    // Built from the reported length and not up to the first zero byte, so a decoded %00 stays
    // inside the text.
    return plain ? std::string(plain.get(), size_t(length)) : std::string();
}

} // namespace mb
