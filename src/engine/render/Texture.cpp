/*
 * Keeps a picture in pixels_ until GlId() uploads it, then frees those pixels and leaves the GPU's
 * copy as the only one. Reading or editing pixels goes through ReadBack(), which brings them back
 * until the next GlId(). Write() avoids that trip by queuing blocks in pending_ while the GPU
 * alone holds the picture. Direct edits must be followed by Apply() before the next GlId(), or
 * they are dropped with the pixels.
 */
#include "engine/render/Texture.h"

#include "engine/core/Content.h"
#include "engine/core/Faults.h"
#include "engine/render/GpuOnlySet.h"
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

namespace mb {
namespace {

constexpr int Channels = 4;

uint8_t ToByte(float value) {
    float clamped = value < 0 ? 0 : value > 1 ? 1 : value;
    // Adding a half rounds to the nearest byte: 0.5 gives 127.5, then 128.
    return uint8_t(clamped * 255.0f + 0.5f);
}

} // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    // Makes the buffer fit the size exactly: missing bytes become zero, so no data at all gives a
    // clear picture, and surplus bytes are cut off.
    pixels_.resize(size_t(width_) * size_t(height_) * Channels, 0);
}

Texture::~Texture() {
    if (onGpuOnly_) GpuOnlySet<Texture>::Release(*this);
    if (id_ && Graphics::IsCurrent(generation_)) glDeleteTextures(1, &id_);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::FromSvgText(std::string_view svg, int width, int height) {
    // The stream reads the caller's text in place, so svg must stay alive until the stream is
    // closed.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!stream) return nullptr;
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(stream, width, height);
    SDL_RWclose(stream);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    // The size comes from the surface that was loaded, not from the size asked for.
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    // A surface row may be padded, so the source steps by pitch and the target by row. At height
    // 4, source row 0 lands in row 3.
    size_t row = size_t(rgba->w) * Channels;
    auto* source = static_cast<const uint8_t*>(rgba->pixels);
    // The surface is top-down; our rows run bottom-up.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(source + size_t(y) * size_t(rgba->pitch), row,
                    texture->pixels_.data() + row * size_t(rgba->h - 1 - y));
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::FromSvgFile(std::string_view relative, int width, int height) {
    auto text = Content::ReadText(relative);
    if (!text) {
        Faults::Report("texture", relative, "missing SVG");
        return nullptr;
    }
    auto texture = FromSvgText(*text, width, height);
    if (!texture) Faults::Report("texture", relative, "SVG could not be read");
    return texture;
}

const std::vector<uint8_t>& Texture::Pixels() const {
    ReadBack();
    return pixels_;
}

// The reference is good for edits only until the next GlId(), which empties the vector.
std::vector<uint8_t>& Texture::MutablePixels() {
    ReadBack();
    return pixels_;
}

// Call it after the edit: called before, while the GPU holds the only copy, it does nothing.
void Texture::Apply() {
    // On the GPU alone nothing was edited here: written blocks wait in pending_.
    if (!onGpuOnly_) dirty_ = true;
}

void Texture::Write(int x, int y, int width, int height, const uint8_t* rgba) {
    GpuPixels::Block block = GpuPixels::Copy(x, y, width, height, rgba, size_t(width) * Channels, Channels);
    if (onGpuOnly_) {
        pending_.push_back(std::move(block));
        return;
    }
    GpuPixels::Lay(block, pixels_, width_, height_, Channels);
    // A block laid into the pixels here needs no Apply().
    dirty_ = true;
}

void Texture::ReadBack() const {
    if (!onGpuOnly_) return;
    // The GPU has yet to see the waiting blocks: it takes the whole picture again.
    if (!pending_.empty()) dirty_ = true;
    pixels_ = GpuPixels::ReadWith(pending_, id_, width_, height_, Channels);
    onGpuOnly_ = false;
    GpuOnlySet<Texture>::Release(*this);
}

Color Texture::GetPixel(int x, int y) const {
    ReadBack();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Four bytes a pixel, row by row: in a picture 4 wide, pixel (1, 2) starts at (2 * 4 + 1) * 4
    // = 36.
    const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * Channels];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

// Marks nothing for upload, so many pixels can be set before one Apply(). Places outside the
// picture are ignored.
void Texture::SetPixel(int x, int y, Color color) {
    ReadBack();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * Channels];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Texture::SetSmooth(bool smooth) {
    smooth_ = smooth;
    // Only noted here, so it works without a context; GlId() sets it once the texture is bound.
    parametersChanged_ = true;
}

void Texture::SetRepeat(bool repeat) {
    repeat_ = repeat;
    parametersChanged_ = true;
}

void Texture::SetParameters() const {
    GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    GLint wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

unsigned Texture::GlId() {
    if (!Graphics::HasContext()) return 0;
    if (!Graphics::IsCurrent(generation_)) {
        // The old name died with its context, so it is dropped without deletion and the picture is
        // uploaded whole under a new one.
        id_ = 0;
        dirty_ = true;
        parametersChanged_ = true;
        generation_ = Graphics::ContextGeneration();
    }
    // Nothing has changed, so the name is returned without binding; a caller must not count on
    // GlId() to bind the texture.
    if (id_ && onGpuOnly_ && !parametersChanged_ && pending_.empty()) return id_;
    if (!id_) glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    if (dirty_) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels_.data());
        dirty_ = false;
    }
    // Waiting blocks go after the whole upload, which would otherwise overwrite them.
    GpuPixels::Send(pending_, Channels);
    pending_.clear();
    SetParameters();
    parametersChanged_ = false;
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    if (!onGpuOnly_) {
        // The GPU's copy is the one kept.
        std::vector<uint8_t>().swap(pixels_);
        onGpuOnly_ = true;
        GpuOnlySet<Texture>::Hold(*this);
    }
    return id_;
}

} // namespace mb
