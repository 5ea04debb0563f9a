#pragma once
#include "engine/core/Color.h"
#include "engine/render/GpuPixels.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mb {

template <typename T>
class GpuOnlySet;

// An RGBA picture that lives both as pixels (readable and writable) and, once drawn, on the GPU.
// Rows run bottom-up: pixel (0, 0) is the bottom left. Pixel edits reach the GPU on Apply().
// Made from pixels, or from SVG art rasterised at a chosen size. Works with no GL context at all;
// the GPU copy is made on the first GlId() while one is current, and from then on it is the only
// copy: the pixels are read back when they are asked for, or before the context ends.
class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);
    // SVG text rasterised at width x height; null when it cannot be read (the caller reports it).
    static std::shared_ptr<Texture> FromSvgText(std::string_view svg, int width, int height);
    // An SVG under content/ ("art/ui/button.svg"); null and a fault when it is missing or broken.
    static std::shared_ptr<Texture> FromSvgFile(std::string_view relative, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    const std::vector<uint8_t>& Pixels() const;
    std::vector<uint8_t>& MutablePixels();
    // Sends pixel edits to the GPU.
    void Apply();
    // Copies a block of RGBA rows (bottom row first) to (x, y); a picture on the GPU alone sends it
    // there at the next GlId() without reading its pixels back.
    void Write(int x, int y, int width, int height, const uint8_t* rgba);

    // Bilinear or nearest sampling; nearest keeps a key colour exact.
    void SetSmooth(bool smooth);
    bool smooth() const { return smooth_; }
    void SetRepeat(bool repeat);

    // The GL texture name, uploaded or refreshed as needed; 0 with no context.
    unsigned GlId();

private:
    friend class GpuOnlySet<Texture>;
    void ReadBack() const;
    void SetParameters() const;

    int width_ = 0, height_ = 0;
    // Empty while the GPU holds the only copy; mutable so that a reader brings it back.
    mutable std::vector<uint8_t> pixels_;
    // Blocks written while the GPU holds the only copy, sent at the next upload.
    mutable std::vector<GpuPixels::Block> pending_;
    unsigned id_ = 0;
    // The context the GPU copy belongs to; a newer context makes it afresh.
    unsigned generation_ = 0;
    mutable bool dirty_ = true;
    bool parametersChanged_ = true;
    mutable bool onGpuOnly_ = false;
    bool smooth_ = true;
    bool repeat_ = false;
};

} // namespace mb
