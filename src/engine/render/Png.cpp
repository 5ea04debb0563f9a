#include "engine/render/Png.h"

#include <fstream>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace mb {
namespace {

constexpr int Channels = 4;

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

bool Png::Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
    int channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, Channels);
    if (!pixels) return false;
    rgba = FlipRows(width, height, pixels);
    stbi_image_free(pixels);
    return true;
}

} // namespace mb
