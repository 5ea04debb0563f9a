// The GIF writer: frames come back whole through a plain LZW reader, also past the point where
// the code table fills and starts afresh; each file's palette keeps a picture of few colours exact
// and a soft one close, and a colour it was not cut from takes the nearest entry.
#include "platform/gif/GifEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
        GifEncoder::WriteHeader(gif, c.width, c.height, 0, GifEncoder::Palette{});
        GifEncoder::WriteFrame(gif, frame, c.width, c.height, 4);
        GifEncoder::WriteTrailer(gif);
        EXPECT_EQ(FirstFrame(gif), frame.indices) << c.what;
        EXPECT_EQ(gif.back(), 0x3b) << c.what;
    }
}

namespace {

std::vector<int> Colour(const std::vector<uint8_t>& gif, uint8_t index) {
    const uint8_t* p = &gif[13 + size_t(index) * 3];
    return {p[0], p[1], p[2]};
}

} // namespace

TEST(GifEncoderTest, AFewColoursAreKeptExactlyWithRowsTurnedTopDown) {
    // Two rows bottom-up: the bottom one black and the cat's cream, the top one pure red and a mid grey.
    std::vector<uint8_t> rgba = {0, 0, 0, 255, 255, 250, 240, 255, 255, 0, 0, 255, 128, 128, 128, 255};
    GifEncoder::Palette palette = GifEncoder::MakePalette({&rgba});
    GifEncoder::Frame frame = GifEncoder::Quantise(rgba, 2, 2, palette);
    std::vector<uint8_t> gif;
    GifEncoder::WriteHeader(gif, 2, 2, -1, palette);
    EXPECT_EQ(Colour(gif, frame.indices[0]), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Colour(gif, frame.indices[1]), (std::vector<int>{128, 128, 128}));
    EXPECT_EQ(Colour(gif, frame.indices[2]), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Colour(gif, frame.indices[3]), (std::vector<int>{255, 250, 240}));
    EXPECT_EQ(gif.size(), 13u + 256 * 3) << "playing once needs no loop block";
}

// A soft picture of far more colours than the palette holds stays close to them all; a colour of a
// later frame the palette was not cut from takes its nearest entry.
TEST(GifEncoderTest, ASoftPictureStaysCloseAndAStrangeColourTakesTheNearestEntry) {
    const int width = 96, height = 64;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float s = float(x) / float(width - 1), t = float(y) / float(height - 1);
            rgba.insert(rgba.end(), {uint8_t(240 - 200 * s * t), uint8_t(120 + 100 * t),
                                     uint8_t(60 + 180 * s * (1 - t)), 255});
        }
    GifEncoder::Palette palette = GifEncoder::MakePalette({&rgba});
    ASSERT_EQ(palette.colours.size(), size_t(GifEncoder::PaletteSize)) << "more colours than it holds";
    GifEncoder::Frame frame = GifEncoder::Quantise(rgba, width, height, palette);
    std::vector<uint8_t> gif;
    GifEncoder::WriteHeader(gif, width, height, 0, palette);
    int worst = 0;
    long total = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &rgba[size_t(((height - 1 - y) * width + x) * 4)];
            const std::vector<int> got = Colour(gif, frame.indices[size_t(y * width + x)]);
            for (int c = 0; c < 3; ++c) {
                const int off = std::abs(got[size_t(c)] - int(p[c]));
                worst = std::max(worst, off);
                total += off;
            }
        }
    // A fixed palette of 6 x 7 x 6 steps is off by 12 on average here, and by up to 25.
    EXPECT_LE(double(total) / (width * height * 3), 6);
    EXPECT_LE(worst, 20);

    std::vector<uint8_t> strange = {20, 40, 250, 255};
    GifEncoder::Frame odd = GifEncoder::Quantise(strange, 1, 1, palette);
    const std::vector<int> got = Colour(gif, odd.indices[0]);
    int nearest = 1 << 30;
    for (const auto& entry : palette.colours) {
        int d = 0;
        for (int c = 0; c < 3; ++c)
            d += (int(entry[size_t(c)]) - strange[size_t(c)]) * (int(entry[size_t(c)]) - strange[size_t(c)]);
        nearest = std::min(nearest, d);
    }
    int distance = 0;
    for (int c = 0; c < 3; ++c)
        distance += (got[size_t(c)] - strange[size_t(c)]) * (got[size_t(c)] - strange[size_t(c)]);
    EXPECT_EQ(distance, nearest);
}
