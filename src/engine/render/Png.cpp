#include "engine/render/Png.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mb {
namespace {

constexpr int Channels = 4;
// A file's chunks and the deflate blocks' own headers, beyond its rows.
constexpr size_t LargestFileOverhead = 64 * 1024;

void AppendBytes(void* context, void* data, int size) {
    auto& out = *static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

// PNG rows run top-down; ours bottom-up.
std::vector<uint8_t> FlipRows(int width, int height, const uint8_t* rgba) {
    size_t row = size_t(width) * Channels;
    std::vector<uint8_t> flipped(row * size_t(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(rgba + row * size_t(height - 1 - y), row, flipped.data() + row * size_t(y));
    return flipped;
}

constexpr uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t JpegSignature[] = {0xff, 0xd8, 0xff};

template <class Signature>
bool StartsWith(const std::vector<uint8_t>& bytes, const Signature& signature) {
    return bytes.size() >= std::size(signature) &&
           std::equal(std::begin(signature), std::end(signature), bytes.begin());
}

// Decodes a picture whose kind was checked, as long as no side passes the limit.
bool DecodeChecked(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint8_t>& rgba,
                   int largestSide = Png::MaxDecodeSide) {
    if (bytes.size() > size_t(INT32_MAX)) return false;
    int channels = 0;
    const auto* data = bytes.data();
    if (!stbi_info_from_memory(data, int(bytes.size()), &width, &height, &channels)) return false;
    // The size is read from the header, so a picture too large is refused before it is decoded.
    if (width <= 0 || height <= 0 || width > largestSide || height > largestSide) return false;
    stbi_uc* pixels = stbi_load_from_memory(data, int(bytes.size()), &width, &height, &channels, Channels);
    if (!pixels) return false;
    rgba = FlipRows(width, height, pixels);
    stbi_image_free(pixels);
    return true;
}

// A file anyone may have put in the game's way (a cache): only a regular file of at most maxBytes
// is read, so a device, a named pipe or a huge file there is nothing, never a hang.
std::optional<std::string> ReadSmallFile(const std::string& path, size_t maxBytes) {
    // Opened without waiting, so that a named pipe with no writer does not block the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info{};
    std::optional<std::string> text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && size_t(info.st_size) <= maxBytes) {
        text.emplace();
        char buffer[1 << 16];
        for (;;) {
            ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 || text->size() + size_t(got) > maxBytes) {
                text.reset();
                break;
            }
            if (got == 0) break;
            text->append(buffer, size_t(got));
        }
    }
    ::close(fd);
    return text;
}

} // namespace

std::vector<uint8_t> Png::Encode(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * Channels) return out;
    std::vector<uint8_t> topDown = FlipRows(width, height, rgba.data());
    stbi_write_png_to_func(AppendBytes, &out, width, height, Channels, topDown.data(), width * Channels);
    return out;
}

bool Png::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                std::string& error) {
    std::vector<uint8_t> bytes = Encode(width, height, rgba);
    if (bytes.empty()) {
        error = "no pixels to write";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// A file in the user's cache may be anything: only a PNG reaches the decoder, which would read
// any image format it knows.
bool Png::Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba,
               int largestSide) {
    largestSide = std::clamp(largestSide, 1, MaxDecodeSide);
    // Even stored without compression a picture's file is its rows (a filter byte and the pixels)
    // and a little more.
    size_t largestFile = size_t(largestSide) * (size_t(largestSide) * Channels + 1) + LargestFileOverhead;
    auto text = ReadSmallFile(path, largestFile);
    if (!text) return false;
    std::vector<uint8_t> bytes(text->begin(), text->end());
    return StartsWith(bytes, PngSignature) && DecodeChecked(bytes, width, height, rgba, largestSide);
}

bool Png::Decode(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint8_t>& rgba) {
    if (!StartsWith(bytes, PngSignature) && !StartsWith(bytes, JpegSignature)) return false;
    return DecodeChecked(bytes, width, height, rgba);
}

} // namespace mb
