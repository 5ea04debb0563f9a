#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mb {

// Writes animated GIF89a pictures. Each file gets a palette of its own, cut from the colours its
// frames use (a median cut over colours at five bits a channel), so a picture of few colours keeps
// them exactly and a soft one stays close; frames are packed with variable-width LZW.
class GifEncoder {
public:
    static constexpr int PaletteBits = 8;
    static constexpr int PaletteSize = 1 << PaletteBits;
    static constexpr int ChannelBits = 5;
    static constexpr int Bins = 1 << (3 * ChannelBits);

    struct Palette {
        std::vector<std::array<uint8_t, 3>> colours;
        // The palette index of every colour bin, -1 where none was given yet.
        std::vector<int16_t> binIndex = std::vector<int16_t>(Bins, -1);
    };
    struct Frame {
        // Palette indices, rows top-down, width x height.
        std::vector<uint8_t> indices;
    };

    // The palette of a file whose frames are these RGBA pictures (width x height each).
    static Palette MakePalette(const std::vector<const std::vector<uint8_t>*>& frames);
    // Maps RGBA pixels (rows bottom-up, as read back from a render target) to the palette, rows
    // top-down as a GIF keeps them. A colour the palette was not cut from takes its nearest entry.
    static Frame Quantise(const std::vector<uint8_t>& rgbaBottomUp, int width, int height, Palette& palette);

    // The header, the palette and the loop block; repeat 0 loops for ever, -1 plays once.
    static void WriteHeader(std::vector<uint8_t>& out, int width, int height, int repeat,
                            const Palette& palette);
    // One frame with its delay in hundredths of a second.
    static void WriteFrame(std::vector<uint8_t>& out, const Frame& frame, int width, int height,
                           int delayCentiseconds);
    static void WriteTrailer(std::vector<uint8_t>& out);
};

} // namespace mb
