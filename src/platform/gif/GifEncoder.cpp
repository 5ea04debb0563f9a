#include "platform/gif/GifEncoder.h"

#include <array>
#include <unordered_map>

namespace mb {
namespace {

constexpr int PaletteSize = 1 << GifEncoder::PaletteBits;
constexpr int MaxCodeBits = 12;
constexpr int MaxCodes = 1 << MaxCodeBits;
constexpr int SubBlockSize = 255;

int Step(uint8_t value, int steps) {
    return (value * (steps - 1) + 127) / 255;
}
uint8_t Level(int step, int steps) {
    return uint8_t(step * 255 / (steps - 1));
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

GifEncoder::Frame GifEncoder::Quantise(const std::vector<uint8_t>& rgba, int width, int height) {
    Frame frame;
    frame.indices.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba.data() + size_t(height - 1 - y) * size_t(width) * 4;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + x * 4;
            int index = (Step(p[0], RedSteps) * GreenSteps + Step(p[1], GreenSteps)) * BlueSteps +
                        Step(p[2], BlueSteps);
            frame.indices[size_t(y) * size_t(width) + size_t(x)] = uint8_t(index);
        }
    }
    return frame;
}

void GifEncoder::WriteHeader(std::vector<uint8_t>& out, int width, int height, int repeat) {
    const char* signature = "GIF89a";
    out.insert(out.end(), signature, signature + 6);
    Word(out, width);
    Word(out, height);
    // A global table of 2^PaletteBits colours, 8 bits of colour resolution.
    out.push_back(uint8_t(0x80 | 0x70 | (PaletteBits - 1)));
    out.push_back(0); // background colour
    out.push_back(0); // no aspect ratio
    for (int i = 0; i < PaletteSize; ++i) {
        int r = i / (GreenSteps * BlueSteps), g = (i / BlueSteps) % GreenSteps, b = i % BlueSteps;
        bool used = r < RedSteps;
        out.push_back(used ? Level(r, RedSteps) : 0);
        out.push_back(used ? Level(g, GreenSteps) : 0);
        out.push_back(used ? Level(b, BlueSteps) : 0);
    }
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
