#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace mb {

// An off-screen picture to draw into: colour and depth, optionally multisampled. A plain target
// (one sample) can be sampled as a texture and read back exactly: with no smoothing a key colour
// comes back as it was drawn. A multisampled one is resolved into a plain one. An opaque target
// keeps no alpha (it reads back as fully covered), and resolves only into another opaque one.
class RenderTarget {
public:
    enum class Cover { Alpha, Opaque };
    RenderTarget(int width, int height, int samples = 1, Cover cover = Cover::Alpha);
    // A plain target drawing with the depth of `depthOf`, a plain target of its size: two pictures
    // drawn one after the other whose depths are never wanted at once hold one between them. Either
    // may go first; the depth lasts while either does.
    RenderTarget(int width, int height, Cover cover, const RenderTarget& depthOf);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    // Draws go here from now on, over the whole target.
    void Bind() const;
    void Clear(float r, float g, float b, float a, bool colour = true, bool depth = true) const;
    // Copies (and resolves) the colour into another target of any size.
    void BlitTo(const RenderTarget& other, bool smooth) const;
    // Copies the colour into the window's own framebuffer.
    void BlitToScreen(int width, int height) const;
    // RGBA rows bottom-up.
    std::vector<uint8_t> ReadPixels() const;
    // The colour as a GL texture (plain targets only) for sampling in a later pass.
    unsigned ColorTexture() const { return colorTexture_; }
    unsigned Framebuffer() const { return framebuffer_; }
    bool Fits(int width, int height, int samples, Cover cover = Cover::Alpha) const;
    // Whether this target draws with the depth of the other.
    bool SharesDepthWith(const RenderTarget& other) const;

private:
    // A depth buffer, held by the targets that draw with it.
    struct Depth;
    void AttachColour();
    void AttachDepth() const;

    int width_, height_, samples_;
    Cover cover_;
    unsigned framebuffer_ = 0, colorTexture_ = 0, colorBuffer_ = 0;
    std::shared_ptr<const Depth> depth_;
    unsigned generation_ = 0;
};

} // namespace mb
