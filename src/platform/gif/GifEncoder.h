#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mb {

// Writes animated GIF89a pictures: every frame is mapped onto one fixed palette of 6 x 7 x 6
// steps of red, green and blue, and packed with variable-width LZW.
class GifEncoder {
public:
    struct Frame {
        // Palette indices, rows top-down, width x height.
        std::vector<uint8_t> indices;
    };

    // Maps RGBA pixels (rows bottom-up, as read back from a render target) to palette indices,
    // rows top-down as a GIF keeps them.
    static Frame Quantise(const std::vector<uint8_t>& rgbaBottomUp, int width, int height);

    // The header, the palette and the loop block; repeat 0 loops for ever, -1 plays once.
    static void WriteHeader(std::vector<uint8_t>& out, int width, int height, int repeat);
    // One frame with its delay in hundredths of a second.
    static void WriteFrame(std::vector<uint8_t>& out, const Frame& frame, int width, int height,
                           int delayCentiseconds);
    static void WriteTrailer(std::vector<uint8_t>& out);

    static constexpr int RedSteps = 6, GreenSteps = 7, BlueSteps = 6;
    static constexpr int PaletteBits = 8;
};

} // namespace mb
