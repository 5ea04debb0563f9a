#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mb {

// PNG files of RGBA pixels. Pixel rows run bottom-up, as GL and Texture keep them.
class Png {
public:
    static constexpr int MaxDecodeSide = 4096;
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgba);
    // Writes the file; on failure says why in error.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                      std::string& error);
    // Reads a PNG into RGBA rows bottom-up; false when the file is not one (whatever other image it
    // may be, a device or a pipe), or is larger than largestSide on a side, or larger on the disk
    // than a picture of that size could be.
    static bool Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba,
                     int largestSide = MaxDecodeSide);
    // Decodes a PNG or JPEG picture held in memory (a download) into RGBA rows bottom-up; false for
    // anything else, or for a picture larger than MaxDecodeSide on a side.
    static bool Decode(const std::vector<uint8_t>& bytes, int& width, int& height,
                       std::vector<uint8_t>& rgba);
};

} // namespace mb
