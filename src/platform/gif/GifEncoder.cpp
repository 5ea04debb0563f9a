#include "platform/gif/GifEncoder.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace mb {
namespace {

constexpr int MaxCodeBits = 12;
constexpr int MaxCodes = 1 << MaxCodeBits;
constexpr int SubBlockSize = 255;

constexpr int Shift = 8 - GifEncoder::ChannelBits;
constexpr int ChannelMask = (1 << GifEncoder::ChannelBits) - 1;

int BinOf(const uint8_t* p) {
    return (p[0] >> Shift) << (2 * GifEncoder::ChannelBits) | (p[1] >> Shift) << GifEncoder::ChannelBits |
           (p[2] >> Shift);
}
int ChannelOf(int bin, int channel) {
    return (bin >> ((2 - channel) * GifEncoder::ChannelBits)) & ChannelMask;
}

// The colours met in one bin: how many pixels, and their sums, for their mean.
struct BinCount {
    uint64_t count = 0;
    std::array<uint64_t, 3> sum{};
};

// A box of bins in colour space, cut in two along its widest channel until the palette is full.
struct Box {
    std::vector<int> bins;
    uint64_t count = 0;
    int widest = 0, range = 0;
};

Box MakeBox(std::vector<int> bins, const std::vector<BinCount>& counts) {
    Box box;
    box.bins = std::move(bins);
    std::array<int, 3> low{ChannelMask, ChannelMask, ChannelMask}, high{0, 0, 0};
    for (int bin : box.bins) {
        box.count += counts[size_t(bin)].count;
        for (int c = 0; c < 3; ++c) {
            low[size_t(c)] = std::min(low[size_t(c)], ChannelOf(bin, c));
            high[size_t(c)] = std::max(high[size_t(c)], ChannelOf(bin, c));
        }
    }
    for (int c = 0; c < 3; ++c)
        if (high[size_t(c)] - low[size_t(c)] > box.range) {
            box.range = high[size_t(c)] - low[size_t(c)];
            box.widest = c;
        }
    return box;
}

// Cuts the box at the median pixel along its widest channel.
std::pair<Box, Box> Split(Box box, const std::vector<BinCount>& counts) {
    const int c = box.widest;
    std::sort(box.bins.begin(), box.bins.end(),
              [c](int a, int b) { return ChannelOf(a, c) < ChannelOf(b, c); });
    uint64_t seen = 0;
    size_t cut = 1;
    for (size_t i = 0; i + 1 < box.bins.size(); ++i) {
        seen += counts[size_t(box.bins[i])].count;
        cut = i + 1;
        if (seen * 2 >= box.count) break;
    }
    std::vector<int> low(box.bins.begin(), box.bins.begin() + long(cut));
    std::vector<int> high(box.bins.begin() + long(cut), box.bins.end());
    return {MakeBox(std::move(low), counts), MakeBox(std::move(high), counts)};
}

int Nearest(const GifEncoder::Palette& palette, const uint8_t* p) {
    int best = 0, bestDistance = 1 << 30;
    for (size_t i = 0; i < palette.colours.size(); ++i) {
        int distance = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = int(p[c]) - int(palette.colours[i][size_t(c)]);
            distance += d * d;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = int(i);
        }
    }
    return best;
}

void Word(std::vector<uint8_t>& out, int value) {
    out.push_back(uint8_t(value & 0xff));
    out.push_back(uint8_t((value >> 8) & 0xff));
}

// Gathers codes of varying width, least significant bit first, into 255-byte sub-blocks.
class BitPacker {
public:
    explicit BitPacker(std::vector<uint8_t>& out) : out_(out) {}
    void Put(int code, int bits) {
        accumulator_ |= uint32_t(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            Byte(uint8_t(accumulator_ & 0xff));
            accumulator_ >>= 8;
            count_ -= 8;
        }
    }
    void Finish() {
        if (count_ > 0) Byte(uint8_t(accumulator_ & 0xff));
        Flush();
        out_.push_back(0);
    }

private:
    void Byte(uint8_t b) {
        block_.push_back(b);
        if (block_.size() == SubBlockSize) Flush();
    }
    void Flush() {
        if (block_.empty()) return;
        out_.push_back(uint8_t(block_.size()));
        out_.insert(out_.end(), block_.begin(), block_.end());
        block_.clear();
    }
    std::vector<uint8_t>& out_;
    std::vector<uint8_t> block_;
    uint32_t accumulator_ = 0;
    int count_ = 0;
};

void Compress(std::vector<uint8_t>& out, const std::vector<uint8_t>& indices) {
    const int minimum = GifEncoder::PaletteBits;
    const int clear = 1 << minimum, end = clear + 1;
    out.push_back(uint8_t(minimum));
    BitPacker packer(out);
    // A string is known by its prefix code and its last index.
    std::unordered_map<uint32_t, int> table;
    int next = end + 1, bits = minimum + 1;
    auto reset = [&] {
        table.clear();
        next = end + 1;
        bits = minimum + 1;
    };
    packer.Put(clear, bits);
    if (indices.empty()) {
        packer.Put(end, bits);
        packer.Finish();
        return;
    }
    int prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        uint32_t key = uint32_t(prefix) << 8 | indices[i];
        auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        packer.Put(prefix, bits);
        if (next < MaxCodes) {
            table.emplace(key, next);
            if (next == (1 << bits) && bits < MaxCodeBits) ++bits;
            ++next;
        }
        if (next == MaxCodes) {
            packer.Put(clear, bits);
            reset();
        }
        prefix = indices[i];
    }
    packer.Put(prefix, bits);
    packer.Put(end, bits);
    packer.Finish();
}

} // namespace

GifEncoder::Palette GifEncoder::MakePalette(const std::vector<const std::vector<uint8_t>*>& frames) {
    std::vector<BinCount> counts(Bins);
    for (const std::vector<uint8_t>* frame : frames)
        for (size_t i = 0; i + 3 < frame->size(); i += 4) {
            BinCount& bin = counts[size_t(BinOf(&(*frame)[i]))];
            ++bin.count;
            for (size_t c = 0; c < 3; ++c)
                bin.sum[c] += (*frame)[i + c];
        }
    std::vector<int> used;
    for (int bin = 0; bin < Bins; ++bin)
        if (counts[size_t(bin)].count > 0) used.push_back(bin);
    Palette palette;
    if (used.empty()) {
        palette.colours.push_back({0, 0, 0});
        return palette;
    }
    std::vector<Box> boxes{MakeBox(std::move(used), counts)};
    while (boxes.size() < size_t(PaletteSize)) {
        // The box with most pixels that can still be cut, so that common colours are cut finest.
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return (a.bins.size() > 1 ? a.count * uint64_t(a.range + 1) : 0) <
                   (b.bins.size() > 1 ? b.count * uint64_t(b.range + 1) : 0);
        });
        if (widest->bins.size() < 2) break;
        auto [low, high] = Split(std::move(*widest), counts);
        *widest = std::move(low);
        boxes.push_back(std::move(high));
    }
    for (const Box& box : boxes) {
        std::array<uint64_t, 3> sum{};
        for (int bin : box.bins) {
            for (size_t c = 0; c < 3; ++c)
                sum[c] += counts[size_t(bin)].sum[c];
            palette.binIndex[size_t(bin)] = int16_t(palette.colours.size());
        }
        const uint64_t n = std::max<uint64_t>(box.count, 1);
        palette.colours.push_back(
            {uint8_t((sum[0] + n / 2) / n), uint8_t((sum[1] + n / 2) / n), uint8_t((sum[2] + n / 2) / n)});
    }
    return palette;
}

GifEncoder::Frame GifEncoder::Quantise(const std::vector<uint8_t>& rgba, int width, int height,
                                       Palette& palette) {
    Frame frame;
    frame.indices.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba.data() + size_t(height - 1 - y) * size_t(width) * 4;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + x * 4;
            int16_t& index = palette.binIndex[size_t(BinOf(p))];
            if (index < 0) index = int16_t(Nearest(palette, p));
            frame.indices[size_t(y) * size_t(width) + size_t(x)] = uint8_t(index);
        }
    }
    return frame;
}

void GifEncoder::WriteHeader(std::vector<uint8_t>& out, int width, int height, int repeat,
                             const Palette& palette) {
    const char* signature = "GIF89a";
    out.insert(out.end(), signature, signature + 6);
    Word(out, width);
    Word(out, height);
    // A global table of 2^PaletteBits colours, 8 bits of colour resolution.
    out.push_back(uint8_t(0x80 | 0x70 | (PaletteBits - 1)));
    out.push_back(0); // background colour
    out.push_back(0); // no aspect ratio
    // The table always has its full size; entries past the file's colours are black.
    for (size_t i = 0; i < size_t(PaletteSize); ++i)
        for (size_t c = 0; c < 3; ++c)
            out.push_back(i < palette.colours.size() ? palette.colours[i][c] : 0);
    if (repeat < 0) return;
    const char* loop = "NETSCAPE2.0";
    out.insert(out.end(), {0x21, 0xff, 11});
    out.insert(out.end(), loop, loop + 11);
    out.insert(out.end(), {3, 1});
    Word(out, repeat);
    out.push_back(0);
}

void GifEncoder::WriteFrame(std::vector<uint8_t>& out, const Frame& frame, int width, int height,
                            int delayCentiseconds) {
    out.insert(out.end(), {0x21, 0xf9, 4, 0x04}); // graphic control: keep the frame in place
    Word(out, delayCentiseconds);
    out.insert(out.end(), {0, 0});
    out.push_back(0x2c);
    Word(out, 0);
    Word(out, 0);
    Word(out, width);
    Word(out, height);
    out.push_back(0); // the global palette, not interlaced
    Compress(out, frame.indices);
}

void GifEncoder::WriteTrailer(std::vector<uint8_t>& out) {
    out.push_back(0x3b);
}

} // namespace mb
