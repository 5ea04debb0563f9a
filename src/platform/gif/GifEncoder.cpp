/*
 * Turns RGBA frames into palette indices and streams them as an animated GIF into a byte vector.
 * Quantise keeps the exact colours if it can and falls back to giflib's quantiser when a 257th
 * turns up; its palette goes to the constructor and its index frames, in order, to WriteFrame.
 * giflib passes its output to Append, which adds it to the encoder's own buffer. A failed step
 * sets a flag that stays set, so callers need no check per frame: Finish returns none in that
 * case.
 */
#include "platform/gif/GifEncoder.h"

#include <algorithm>
#include <gif_lib.h>

#include <array>
#include <unordered_map>

namespace mb {
namespace {

constexpr int ColourResolution = 8;
constexpr int NetscapeBlockSize = 11;
constexpr char NetscapeName[] = "NETSCAPE2.0";
constexpr GifByteType LoopBlock = 1;

// Packs red, green and blue into one number, so (1, 2, 3) becomes 0x010203. Alpha is left out:
// pixels that differ only in alpha share a palette entry.
uint32_t Key(const uint8_t* p) {
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

// The pixel of a top-down position in a bottom-up picture.
const uint8_t* Pixel(const std::vector<uint8_t>& rgba, int width, int height, int x, int y) {
    // With a height of 3, row 0 of the GIF is row 2 in memory; at width 4, x = 1 there starts at
    // byte (2 * 4 + 1) * 4 = 36.
    return rgba.data() + (size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4;
}

// The frames' own colours when there are few enough of them; none past the palette's size.
std::optional<GifEncoder::Picture> ExactColours(const std::vector<const std::vector<uint8_t>*>& frames,
                                                int width, int height) {
    GifEncoder::Picture picture;
    std::unordered_map<uint32_t, uint8_t> index;
    for (const std::vector<uint8_t>* frame : frames) {
        std::vector<uint8_t>& out = picture.frames.emplace_back(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = Pixel(*frame, width, height, x, y);
                // A new colour gets the next free index. With 256 entries the cast would wrap to
                // 0, but the check below gives up before that index is used, so exactly 256
                // colours still fit.
                auto [at, added] = index.try_emplace(Key(p), uint8_t(picture.palette.size()));
                if (added) {
                    if (picture.palette.size() == size_t(GifEncoder::PaletteSize)) return std::nullopt;
                    picture.palette.push_back({p[0], p[1], p[2]});
                }
                out[size_t(y) * size_t(width) + size_t(x)] = at->second;
            }
    }
    return picture;
}

// Compares squared distances over the three channels. The largest possible is 3 * 255 * 255 =
// 195075, far below the starting value, so the first entry always replaces it. On a tie the lower
// index wins.
uint8_t NearestEntry(const std::vector<GifEncoder::Colour>& palette, const uint8_t* p) {
    int best = 0, bestDistance = 1 << 30;
    for (size_t i = 0; i < palette.size(); ++i) {
        int distance = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int d = int(p[c]) - int(palette[i][c]);
            distance += d * d;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = int(i);
        }
    }
    return uint8_t(best);
}

// All frames stacked into one tall picture, so that the quantiser cuts one palette for the file.
std::optional<GifEncoder::Picture> QuantisedColours(const std::vector<const std::vector<uint8_t>*>& frames,
                                                    int width, int height) {
    const size_t frameSize = size_t(width) * size_t(height), all = frameSize * frames.size();
    std::vector<GifByteType> red(all), green(all), blue(all), indices(all);
    size_t at = 0;
    for (const std::vector<uint8_t>* frame : frames)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x, ++at) {
                const uint8_t* p = Pixel(*frame, width, height, x, y);
                red[at] = p[0];
                green[at] = p[1];
                blue[at] = p[2];
            }
    // Goes in as the most entries allowed and comes back as the number the quantiser made, which
    // sizes the sums below.
    int size = GifEncoder::PaletteSize;
    GifColorType colours[GifEncoder::PaletteSize];
    if (GifQuantizeBuffer(unsigned(width), unsigned(height * int(frames.size())), &size, red.data(),
                          green.data(), blue.data(), indices.data(), colours) != GIF_OK)
        return std::nullopt;
    // The quantiser gives each entry the floor of its colour boxes; the mean of the pixels it was
    // given is nearer all of them.
    std::vector<std::array<uint64_t, 4>> sums(size_t(size), {0, 0, 0, 0});
    // The sums need the quantiser's own indices, so they are gathered before the loop further down
    // overwrites them.
    for (size_t i = 0; i < all; ++i) {
        std::array<uint64_t, 4>& sum = sums[indices[i]];
        sum[0] += red[i];
        sum[1] += green[i];
        sum[2] += blue[i];
        ++sum[3];
    }
    GifEncoder::Picture picture;
    for (int i = 0; i < size; ++i) {
        const std::array<uint64_t, 4>& sum = sums[size_t(i)];
        const uint64_t n = sum[3];
        // An entry without pixels has no mean and would divide by zero, so it keeps the
        // quantiser's colour. For the others, adding n / 2 rounds to nearest: a sum of 10 over 4
        // pixels gives (10 + 2) / 4 = 3.
        if (n == 0)
            picture.palette.push_back({colours[i].Red, colours[i].Green, colours[i].Blue});
        else
            picture.palette.push_back({uint8_t((sum[0] + n / 2) / n), uint8_t((sum[1] + n / 2) / n),
                                       uint8_t((sum[2] + n / 2) / n)});
    }
    // The quantiser keeps a pixel in its box; the nearest entry may lie in another.
    std::unordered_map<uint32_t, uint8_t> nearest;
    // The palette is final by now. The search through it runs once per distinct colour and the map
    // answers repeats, so a colour gets the same index in every frame.
    for (size_t i = 0; i < all; ++i) {
        const uint8_t p[3] = {red[i], green[i], blue[i]};
        auto [found, added] = nearest.try_emplace(Key(p), indices[i]);
        if (added) found->second = NearestEntry(picture.palette, p);
        indices[i] = found->second;
    }
    // Cuts the stack apart again in the order it was filled: at 320 x 200, frame 1 takes indices
    // 64000 to 127999.
    for (size_t f = 0; f < frames.size(); ++f)
        picture.frames.emplace_back(indices.begin() + long(f * frameSize),
                                    indices.begin() + long((f + 1) * frameSize));
    return picture;
}

// giflib's write callback. UserData is the address of the encoder's bytes_, which is why an
// encoder must stay where it was built. Returning the full length reports that everything was
// written.
int Append(GifFileType* file, const GifByteType* data, int length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(file->UserData);
    bytes->insert(bytes->end(), data, data + length);
    return length;
}

} // namespace

std::optional<GifEncoder::Picture>
GifEncoder::Quantise(const std::vector<const std::vector<uint8_t>*>& frames, int width, int height) {
    if (auto exact = ExactColours(frames, width, height)) return exact;
    return QuantisedColours(frames, width, height);
}

GifEncoder::GifEncoder(int width, int height, int repeat, const std::vector<Colour>& palette)
    : width_(width), height_(height) {
    int error = 0;
    file_ = EGifOpen(&bytes_, Append, &error);
    if (!file_) {
        failed_ = true;
        return;
    }
    // Has to come before the screen descriptor, because the version is written in the header along
    // with it.
    EGifSetGifVersion(file_, true);
    // The table always has its full size; entries past the file's colours are black.
    GifColorType colours[PaletteSize] = {};
    for (size_t i = 0; i < palette.size() && i < size_t(PaletteSize); ++i)
        colours[i] = {palette[i][0], palette[i][1], palette[i][2]};
    // giflib makes colour maps only in sizes that are a power of two, which the full table always
    // is.
    ColorMapObject* map = GifMakeMapObject(PaletteSize, colours);
    if (!map) {
        failed_ = true;
        return;
    }
    Check(EGifPutScreenDesc(file_, width, height, ColourResolution, 0, map));
    // giflib keeps its own copy of the map in the screen descriptor call, so this one is ours to
    // free.
    GifFreeMapObject(map);
    if (repeat < 0) return;
    // The loop count is 16 bits, low byte first: 300 is written as 44, 1.
    const GifByteType loop[] = {LoopBlock, GifByteType(repeat & 0xff), GifByteType((repeat >> 8) & 0xff)};
    Check(EGifPutExtensionLeader(file_, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(file_, NetscapeBlockSize, NetscapeName));
    Check(EGifPutExtensionBlock(file_, sizeof loop, loop));
    Check(EGifPutExtensionTrailer(file_));
}

GifEncoder::~GifEncoder() {
    // Reached with an open file only when Finish was not called. The trailer giflib writes on
    // closing still lands in bytes_, as members outlive the destructor's body.
    if (file_) EGifCloseFile(file_, nullptr);
}

void GifEncoder::Check(int result) {
    if (result != GIF_OK) failed_ = true;
}

void GifEncoder::WriteFrame(const std::vector<uint8_t>& indices, int delayCentiseconds) {
    // A frame of the wrong size spoils the whole file, not just itself: the flag stays set and
    // Finish returns none.
    if (failed_ || indices.size() != size_t(width_) * size_t(height_)) {
        failed_ = true;
        return;
    }
    // Each frame covers the whole picture and stays in place under the next.
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delayCentiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    // A graphics control extension applies to the image that follows it, so it goes out before the
    // image descriptor.
    Check(EGifPutExtension(file_, GRAPHICS_EXT_FUNC_CODE, int(length), extension));
    Check(EGifPutImageDesc(file_, 0, 0, width_, height_, false, nullptr));
    std::vector<GifPixelType> row(static_cast<size_t>(width_));
    for (int y = 0; y < height_ && !failed_; ++y) {
        // giflib takes a line through a non-const pointer, so each row is copied out of the
        // caller's indices.
        std::copy_n(indices.begin() + long(size_t(y) * size_t(width_)), width_, row.begin());
        Check(EGifPutLine(file_, row.data(), width_));
    }
}

std::optional<std::vector<uint8_t>> GifEncoder::Finish() {
    if (!file_) return std::nullopt;
    int error = 0;
    // Closing writes the trailer through Append, so the bytes are complete only after it. The
    // pointer is cleared next, which keeps the destructor from closing again and makes a second
    // Finish return none.
    const bool closed = EGifCloseFile(file_, &error) == GIF_OK;
    file_ = nullptr;
    if (failed_ || !closed) return std::nullopt;
    return std::move(bytes_);
}

} // namespace mb
