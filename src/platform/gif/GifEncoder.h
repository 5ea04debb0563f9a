#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct GifFileType;

namespace mb {

// Writes animated GIF89a pictures through giflib, one frame at a time into memory. Each file has
// one palette for all its frames: a picture of at most 256 colours keeps them exactly, one of more
// is cut by giflib's quantiser over all its frames at once.
class GifEncoder {
public:
    static constexpr int PaletteSize = 256;
    using Colour = std::array<uint8_t, 3>;
    struct Picture {
        std::vector<Colour> palette;
        // Per frame, palette indices, rows top-down, width x height.
        std::vector<std::vector<uint8_t>> frames;
    };

    // Maps RGBA frames (rows bottom-up, as read back from a render target) to one palette, rows
    // top-down as a GIF keeps them. None when the quantiser fails.
    static std::optional<Picture> Quantise(const std::vector<const std::vector<uint8_t>*>& frames, int width,
                                           int height);

    // Starts a file: the screen, the palette and the loop block; repeat 0 loops for ever, -1 plays once.
    GifEncoder(int width, int height, int repeat, const std::vector<Colour>& palette);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // One frame of palette indices, with its delay in hundredths of a second.
    void WriteFrame(const std::vector<uint8_t>& indices, int delayCentiseconds);
    // Ends the file: its bytes, or none when writing failed on the way.
    std::optional<std::vector<uint8_t>> Finish();

private:
    void Check(int result);

    GifFileType* file_ = nullptr;
    std::vector<uint8_t> bytes_;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
};

} // namespace mb
