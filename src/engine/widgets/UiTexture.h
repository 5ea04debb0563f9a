#pragma once
#include "engine/render/GpuPixels.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace mb {

class Texture;
template <typename T>
class GpuOnlySet;

// A texture the widgets draw from: its pixels are kept here, rows from the bottom up, and sent to
// the graphics card when the renderer next needs them changed. One kept on the card (a packed
// atlas, a picture) holds its pixels there alone once sent, and reads them back when asked.
class UiTexture {
public:
    enum class Format { Rgba, Coverage };

    UiTexture(int width, int height, Format format);
    // A texture that lives on the card only, made elsewhere (another camera's picture): external
    // answers its GL name when it is drawn.
    UiTexture(int width, int height, std::function<unsigned()> external);
    ~UiTexture();
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;
    // A copy of an RGBA picture's pixels (a drawn SVG, a render read back), kept on the card.
    static std::shared_ptr<UiTexture> FromPicture(const Texture& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int BytesPerPixel() const { return format_ == Format::Rgba ? 4 : 1; }
    std::vector<uint8_t>& Pixels();
    const std::vector<uint8_t>& Pixels() const;
    // Copies a block of rows (bottom row first) to (x, y); on the card alone, the block goes there
    // at the next Bind() without the pixels being read back.
    void Write(int x, int y, int width, int height, const uint8_t* source, int sourceStride);
    // Once sent, the card's copy is the only one: read back when the pixels are asked for or the
    // context is about to end.
    void KeepOnGpu();
    void MarkChanged() {
        changed_ = true;
        revision_ = NextRevision();
        dirtyLow_ = 0;
        dirtyHigh_ = height_;
    }

    // The card's handle, uploaded first when the pixels changed; needs a current context.
    uint32_t Bind() const;
    // Another camera's picture, drawn anew whenever it likes.
    bool IsExternal() const { return bool(external_); }
    // Changes whenever the pixels may have: no two textures, nor two states of one, share a number.
    uint64_t revision() const { return revision_; }

private:
    friend class GpuOnlySet<UiTexture>;
    void ReadBack() const;
    void Upload() const;
    static uint64_t NextRevision();

    int width_, height_;
    Format format_;
    // Empty while the card holds the only copy; mutable so that a reader brings it back.
    mutable std::vector<uint8_t> pixels_;
    // Blocks written while the card holds the only copy, sent at the next Bind().
    mutable std::vector<GpuPixels::Block> pending_;
    bool keepOnGpu_ = false;
    mutable bool onGpuOnly_ = false;
    std::function<unsigned()> external_;
    mutable uint32_t handle_ = 0;
    mutable bool changed_ = true;
    // The rows written since the last upload; only they are sent again.
    mutable int dirtyLow_ = 0, dirtyHigh_ = 0;
    mutable bool uploaded_ = false;
    mutable unsigned contextGeneration_ = ~0u;
    uint64_t revision_ = NextRevision();
};

} // namespace mb
