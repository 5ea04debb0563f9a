// The GIF writer: frames come back whole through a plain LZW reader, also past the point where
// the code table fills and starts afresh, and colours land on the nearest step of the palette.
#include "platform/gif/GifEncoder.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace mb;

namespace {

// Reads the first image's indices back from a whole GIF file.
std::vector<uint8_t> FirstFrame(const std::vector<uint8_t>& gif) {
    size_t at = 13 + (3u << ((gif[10] & 7) + 1));
    while (gif[at] == 0x21) {
        at += 2;
        while (gif[at] != 0)
            at += gif[at] + 1u;
        ++at;
    }
    EXPECT_EQ(gif[at], 0x2c);
    at += 10;
    const int minimum = gif[at++];
    std::vector<uint8_t> data;
    while (gif[at] != 0) {
        data.insert(data.end(), gif.begin() + long(at) + 1, gif.begin() + long(at) + 1 + gif[at]);
        at += gif[at] + 1u;
    }
    const int clear = 1 << minimum, end = clear + 1;
    std::vector<std::vector<uint8_t>> table;
    auto reset = [&] {
        table.assign(size_t(end) + 1, {});
        for (int i = 0; i < clear; ++i)
            table[size_t(i)] = {uint8_t(i)};
    };
    reset();
    std::vector<uint8_t> out, previous;
    int bits = minimum + 1;
    size_t bit = 0;
    while (bit + size_t(bits) <= data.size() * 8) {
        int code = 0;
        for (int i = 0; i < bits; ++i, ++bit)
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
        if (code == clear) {
            reset();
            bits = minimum + 1;
            previous.clear();
            continue;
        }
        if (code == end) break;
        std::vector<uint8_t> entry;
        if (size_t(code) < table.size())
            entry = table[size_t(code)];
        else if (size_t(code) == table.size() && !previous.empty()) {
            entry = previous;
            entry.push_back(previous[0]);
        } else {
            ADD_FAILURE() << "code " << code << " beyond the table";
            return out;
        }
        out.insert(out.end(), entry.begin(), entry.end());
        if (!previous.empty() && table.size() < 4096) {
            previous.push_back(entry[0]);
            table.push_back(previous);
            if (table.size() == (1u << bits) && bits < 12) ++bits;
        }
        previous = entry;
    }
    return out;
}

} // namespace

TEST(GifEncoderTest, FramesComeBackWholeThroughAPlainReader) {
    struct Case {
        const char* what;
        int width, height;
        uint32_t seed;
    } cases[] = {
        {"a single pixel", 1, 1, 0}, {"smooth rows", 64, 16, 0}, {"noise that fills the table", 160, 120, 7}};
    for (const Case& c : cases) {
        GifEncoder::Frame frame;
        uint32_t state = c.seed;
        for (int i = 0; i < c.width * c.height; ++i) {
            state = state * 1664525u + 1013904223u;
            frame.indices.push_back(uint8_t(c.seed ? (state >> 24) % 252 : (i / 7) % 252));
        }
        std::vector<uint8_t> gif;
        GifEncoder::WriteHeader(gif, c.width, c.height, 0);
        GifEncoder::WriteFrame(gif, frame, c.width, c.height, 4);
        GifEncoder::WriteTrailer(gif);
        EXPECT_EQ(FirstFrame(gif), frame.indices) << c.what;
        EXPECT_EQ(gif.back(), 0x3b) << c.what;
    }
}

TEST(GifEncoderTest, ColoursLandOnTheNearestPaletteStepWithRowsTurnedTopDown) {
    // Two rows bottom-up: the bottom one black and white, the top one pure red and a mid grey.
    std::vector<uint8_t> rgba = {0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255, 128, 128, 128, 255};
    GifEncoder::Frame frame = GifEncoder::Quantise(rgba, 2, 2);
    std::vector<uint8_t> gif;
    GifEncoder::WriteHeader(gif, 2, 2, -1);
    auto colour = [&](uint8_t index) {
        const uint8_t* p = &gif[13 + size_t(index) * 3];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(colour(frame.indices[0]), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(colour(frame.indices[2]), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(colour(frame.indices[3]), (std::vector<int>{255, 255, 255}));
    std::vector<int> grey = colour(frame.indices[1]);
    for (int channel : grey)
        EXPECT_NEAR(channel, 128, 26) << "within half the coarsest step";
    EXPECT_EQ(gif.size(), 13u + 256 * 3) << "playing once needs no loop block";
}
