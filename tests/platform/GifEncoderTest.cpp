// The GIF writer: frames come back whole through a plain LZW reader and through giflib's own, also
// past the point where the code table fills and starts afresh; each file's palette keeps a picture
// of few colours exact and a soft one close, over all its frames.
#include "platform/gif/GifEncoder.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

using namespace mb;

namespace {

// Reads the first image's indices back from a whole GIF file.
std::vector<uint8_t> FirstFrame(const std::vector<uint8_t>& gif) {
    // The signature and screen descriptor take 13 bytes, and the global palette has 2^(n+1)
    // entries of three bytes, n being the low three bits of byte 10. With n = 7 that is 3 << 8 =
    // 768, so the blocks start at 781.
    size_t at = 13 + (3u << ((gif[10] & 7) + 1));
    // Extensions are skipped unread: two bytes of introducer and label, then length-prefixed
    // sub-blocks up to a zero length.
    while (gif[at] == 0x21) {
        at += 2;
        while (gif[at] != 0)
            at += gif[at] + 1u;
        ++at;
    }
    EXPECT_EQ(gif[at], 0x2c);
    // The image descriptor is stepped over as ten bytes, which holds only while frames have no
    // palette of their own.
    at += 10;
    const int minimum = gif[at++];
    std::vector<uint8_t> data;
    // The sub-blocks are joined first because a code's bits may run from one into the next.
    while (gif[at] != 0) {
        data.insert(data.end(), gif.begin() + long(at) + 1, gif.begin() + long(at) + 1 + gif[at]);
        at += gif[at] + 1u;
    }
    const int clear = 1 << minimum, end = clear + 1;
    std::vector<std::vector<uint8_t>> table;
    // Slots for the clear and end codes stay empty but must exist, so that table.size() is the
    // number of the next new code: 258 when minimum is 8.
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
        // Codes are packed from the lowest bit up, so the first bit read is bit 0 of the code.
        int code = 0;
        for (int i = 0; i < bits; ++i, ++bit)
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
        if (code == clear) {
            reset();
            bits = minimum + 1;
            // With nothing previous, the first code after a clear adds no entry.
            previous.clear();
            continue;
        }
        if (code == end) break;
        std::vector<uint8_t> entry;
        if (size_t(code) < table.size())
            entry = table[size_t(code)];
        else if (size_t(code) == table.size() && !previous.empty()) {
            // A code may name the entry that it is itself about to complete: that entry is the
            // previous string plus its own first index. For pixels 5 5 5 the codes are 256, 5,
            // 258; at 258 the table still has 258 entries, and {5} becomes {5, 5}.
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
            // The width grows as soon as the next new code would not fit: once code 511 is added
            // the size is 512 and reading goes on with 10 bits. At 12 bits it stays, and a full
            // table takes no more entries until a clear.
            if (table.size() == (1u << bits) && bits < 12) ++bits;
        }
        previous = entry;
    }
    return out;
}

// The bytes of a file of these frames, each with its delay, on a palette of grey steps.
std::vector<uint8_t> Encode(const std::vector<std::vector<uint8_t>>& frames, int width, int height,
                            int repeat) {
    // Index i is grey i, so a colour read back also tells its index.
    std::vector<GifEncoder::Colour> greys;
    for (int i = 0; i < GifEncoder::PaletteSize; ++i)
        greys.push_back({uint8_t(i), uint8_t(i), uint8_t(i)});
    GifEncoder encoder(width, height, repeat, greys);
    for (size_t i = 0; i < frames.size(); ++i)
        encoder.WriteFrame(frames[i], int(4 + i));
    std::optional<std::vector<uint8_t>> bytes = encoder.Finish();
    // A failed write is reported here but still returns empty bytes, so callers must check for
    // empty before they index into the file.
    EXPECT_TRUE(bytes) << "the file was written";
    return bytes.value_or(std::vector<uint8_t>{});
}

// The reading position giflib's callback keeps between calls. The bytes are borrowed and must
// outlive the open file.
struct Source {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

int ReadSome(GifFileType* file, GifByteType* into, int length) {
    auto* source = static_cast<Source*>(file->UserData);
    // Near the end giflib may ask for more than is left; the short count returned tells it so.
    const int left = int(std::min(size_t(length), source->bytes->size() - source->at));
    std::copy_n(source->bytes->begin() + long(source->at), left, into);
    source->at += size_t(left);
    return left;
}

} // namespace

TEST(GifEncoderTest, FramesComeBackWholeThroughAPlainReaderAndGiflibs) {
    struct Case {
        const char* what;
        int width, height;
        // Seed 0 asks for the smooth pattern, any other for noise.
        uint32_t seed;
    } cases[] = {
        {"a single pixel", 1, 1, 0}, {"smooth rows", 64, 16, 0}, {"noise that fills the table", 160, 120, 7}};
    for (const Case& c : cases) {
        std::vector<uint8_t> frame;
        uint32_t state = c.seed;
        for (int i = 0; i < c.width * c.height; ++i) {
            state = state * 1664525u + 1013904223u;
            // Noise takes the generator's top byte, as the low bits of such a generator repeat
            // quickly. The 19,200 noisy pixels seldom form matches, so they soon use up the 3,838
            // free codes (4096 - 258). The smooth pattern is runs of seven equal indices, which
            // makes long matches.
            frame.push_back(uint8_t(c.seed ? (state >> 24) % 252 : (i / 7) % 252));
        }
        // The second frame is the first reversed, so in the larger cases a repeated or swapped
        // frame would not match.
        std::vector<uint8_t> second(frame.rbegin(), frame.rend());
        const std::vector<uint8_t> gif = Encode({frame, second}, c.width, c.height, 0);
        ASSERT_FALSE(gif.empty()) << c.what;
        EXPECT_EQ(FirstFrame(gif), frame) << c.what;
        EXPECT_EQ(gif.back(), 0x3b) << c.what;

        Source source{&gif};
        int error = 0;
        GifFileType* read = DGifOpen(&source, ReadSome, &error);
        ASSERT_TRUE(read) << c.what;
        ASSERT_EQ(DGifSlurp(read), GIF_OK) << c.what;
        ASSERT_EQ(read->ImageCount, 2) << c.what;
        for (int i = 0; i < 2; ++i) {
            const SavedImage& image = read->SavedImages[i];
            const std::vector<uint8_t>& want = i == 0 ? frame : second;
            EXPECT_TRUE(std::equal(want.begin(), want.end(), image.RasterBits)) << c.what << " frame " << i;
            // Each frame's delay sits in its own control extension; different delays show that
            // each stayed with its frame.
            GraphicsControlBlock control{};
            ASSERT_EQ(DGifSavedExtensionToGCB(read, i, &control), GIF_OK) << c.what;
            EXPECT_EQ(control.DelayTime, 4 + i) << c.what;
        }
        EXPECT_EQ(read->SColorMap->Colors[200].Red, 200) << c.what;
        DGifCloseFile(read, &error);
    }
}

namespace {

std::vector<int> Colour(const std::vector<uint8_t>& gif, uint8_t index) {
    const uint8_t* p = &gif[13 + size_t(index) * 3];
    return {p[0], p[1], p[2]};
}

std::vector<uint8_t> Header(const std::vector<GifEncoder::Colour>& palette, int width, int height,
                            int repeat) {
    // No frame is written: the header and palette are all that the colour checks need.
    GifEncoder encoder(width, height, repeat, palette);
    return encoder.Finish().value_or(std::vector<uint8_t>{});
}

} // namespace

TEST(GifEncoderTest, AFewColoursAreKeptExactlyWithRowsTurnedTopDown) {
    // Two rows bottom-up: the bottom one black and the cat's cream, the top one pure red and a mid grey.
    std::vector<uint8_t> rgba = {0, 0, 0, 255, 255, 250, 240, 255, 255, 0, 0, 255, 128, 128, 128, 255};
    std::optional<GifEncoder::Picture> picture = GifEncoder::Quantise({&rgba}, 2, 2);
    ASSERT_TRUE(picture);
    const std::vector<uint8_t>& frame = picture->frames[0];
    std::vector<uint8_t> gif = Header(picture->palette, 2, 2, -1);
    ASSERT_FALSE(gif.empty());
    EXPECT_EQ(Colour(gif, frame[0]), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Colour(gif, frame[1]), (std::vector<int>{128, 128, 128}));
    EXPECT_EQ(Colour(gif, frame[2]), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Colour(gif, frame[3]), (std::vector<int>{255, 250, 240}));
    // That is 782 bytes: the file's palette has 256 entries even for four colours, and one byte
    // ends the file.
    EXPECT_EQ(gif.size(), 13u + 256 * 3 + 1) << "playing once needs no loop block";
}

// A soft picture of far more colours than the palette holds stays close to them all; a colour that
// only a later frame shows gets an entry of its own, as the palette is cut from every frame.
TEST(GifEncoderTest, ASoftPictureStaysCloseAndALaterFramesColourIsKept) {
    const int width = 96, height = 64;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Across the picture red stays in 40 to 240, green in 120 to 220 and blue in 60 to
            // 240, so no cast overflows.
            const float s = float(x) / float(width - 1), t = float(y) / float(height - 1);
            rgba.insert(rgba.end(), {uint8_t(240 - 200 * s * t), uint8_t(120 + 100 * t),
                                     uint8_t(60 + 180 * s * (1 - t)), 255});
        }
    // This colour lies outside all three of those ranges, so no blend of the first frame's colours
    // comes near it.
    std::vector<uint8_t> strange;
    for (int i = 0; i < width * height; ++i)
        strange.insert(strange.end(), {20, 40, 250, 255});
    std::optional<GifEncoder::Picture> picture = GifEncoder::Quantise({&rgba, &strange}, width, height);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->palette.size(), size_t(GifEncoder::PaletteSize)) << "more colours than it holds";
    std::vector<uint8_t> gif = Header(picture->palette, width, height, 0);
    ASSERT_FALSE(gif.empty());
    int worst = 0;
    long total = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The frame's top row is the source's last: for y = 0 the source row is 63, starting
            // at byte 63 * 96 * 4 = 24192.
            const uint8_t* p = &rgba[size_t(((height - 1 - y) * width + x) * 4)];
            const std::vector<int> got = Colour(gif, picture->frames[0][size_t(y * width + x)]);
            for (int c = 0; c < 3; ++c) {
                const int off = std::abs(got[size_t(c)] - int(p[c]));
                worst = std::max(worst, off);
                total += off;
            }
        }
    // A fixed palette of 6 x 7 x 6 steps is off by 12 on average here, and by up to 25.
    EXPECT_LE(double(total) / (width * height * 3), 6);
    // Both limits have to stay under the fixed palette's figures, or the test would no longer tell
    // an adapted palette from a fixed one.
    EXPECT_LE(worst, 20);

    // One pixel stands for the whole frame, which has a single colour. A palette cut from the
    // first frame alone would miss its green by at least 80.
    const std::vector<int> got = Colour(gif, picture->frames[1][0]);
    for (int c = 0; c < 3; ++c)
        EXPECT_LE(std::abs(got[size_t(c)] - strange[size_t(c)]), 8) << "channel " << c;
}
