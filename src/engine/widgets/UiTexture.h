#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace mb {

class Texture;

// A texture the widgets draw from: its pixels are kept here, rows from the bottom up, and sent to
// the graphics card when the renderer next needs them changed.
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
    // A copy of an RGBA picture's pixels: a drawn SVG, a render read back.
    static std::shared_ptr<UiTexture> FromPicture(const Texture& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int BytesPerPixel() const { return format_ == Format::Rgba ? 4 : 1; }
    std::vector<uint8_t>& Pixels() { return pixels_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Copies a block of rows (bottom row first) to (x, y).
    void Write(int x, int y, int width, int height, const uint8_t* source, int sourceStride);
    void MarkChanged() {
        changed_ = true;
        dirtyLow_ = 0;
        dirtyHigh_ = height_;
    }

    // The card's handle, uploaded first when the pixels changed; needs a current context.
    uint32_t Bind() const;

private:
    int width_, height_;
    Format format_;
    std::vector<uint8_t> pixels_;
    std::function<unsigned()> external_;
    mutable uint32_t handle_ = 0;
    mutable bool changed_ = true;
    // The rows written since the last upload; only they are sent again.
    mutable int dirtyLow_ = 0, dirtyHigh_ = 0;
    mutable bool uploaded_ = false;
    mutable unsigned contextGeneration_ = ~0u;
};

} // namespace mb
