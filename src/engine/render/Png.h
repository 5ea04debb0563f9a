#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mb {

// PNG files of RGBA pixels. Pixel rows run bottom-up, as GL and Texture keep them.
class Png {
public:
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgba);
    // Writes the file; on failure says why in error.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                      std::string& error);
    // Reads a PNG into RGBA rows bottom-up; false when the file is not one.
    static bool Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);
};

} // namespace mb
