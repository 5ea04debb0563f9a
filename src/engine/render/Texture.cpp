#include "engine/render/Texture.h"

#include "engine/core/Content.h"
#include "engine/core/Faults.h"
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

namespace mb {
namespace {

constexpr int Channels = 4;

uint8_t ToByte(float value) {
    float clamped = value < 0 ? 0 : value > 1 ? 1 : value;
    return uint8_t(clamped * 255.0f + 0.5f);
}

} // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    pixels_.resize(size_t(width_) * size_t(height_) * Channels, 0);
}

Texture::~Texture() {
    if (id_ && Graphics::IsCurrent(generation_)) glDeleteTextures(1, &id_);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::FromSvgText(std::string_view svg, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!stream) return nullptr;
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(stream, width, height);
    SDL_RWclose(stream);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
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

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * Channels];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * Channels];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Texture::SetSmooth(bool smooth) {
    smooth_ = smooth;
    dirty_ = true;
}

void Texture::SetRepeat(bool repeat) {
    repeat_ = repeat;
    dirty_ = true;
}

unsigned Texture::GlId() {
    if (!Graphics::HasContext()) return 0;
    if (!Graphics::IsCurrent(generation_)) {
        id_ = 0;
        dirty_ = true;
        generation_ = Graphics::ContextGeneration();
    }
    if (id_ && !dirty_) return id_;
    if (!id_) glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    GLint wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    dirty_ = false;
    return id_;
}

} // namespace mb
