#include "engine/widgets/UiTexture.h"

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstring>

namespace mb {

std::shared_ptr<UiTexture> UiTexture::FromPicture(const Texture& picture) {
    auto texture = std::make_shared<UiTexture>(picture.width(), picture.height(), Format::Rgba);
    texture->Write(0, 0, picture.width(), picture.height(), picture.Pixels().data(), picture.width() * 4);
    return texture;
}

UiTexture::UiTexture(int width, int height, Format format)
    : width_(width), height_(height), format_(format),
      pixels_(size_t(width) * size_t(height) * (format == Format::Rgba ? 4 : 1), 0) {}

UiTexture::UiTexture(int width, int height, std::function<unsigned()> external)
    : width_(width), height_(height), format_(Format::Rgba), external_(std::move(external)) {}

UiTexture::~UiTexture() {
    if (handle_ && Graphics::IsCurrent(contextGeneration_)) {
        GLuint handle = handle_;
        glDeleteTextures(1, &handle);
    }
}

void UiTexture::Write(int x, int y, int width, int height, const uint8_t* source, int sourceStride) {
    int bpp = BytesPerPixel();
    for (int row = 0; row < height; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= height_) continue;
        int start = std::max(0, -x), end = std::min(width, width_ - x);
        if (end <= start) continue;
        std::memcpy(&pixels_[(size_t(ty) * size_t(width_) + size_t(x + start)) * size_t(bpp)],
                    source + size_t(row) * size_t(sourceStride) + size_t(start * bpp),
                    size_t((end - start) * bpp));
    }
    int low = std::clamp(y, 0, height_), high = std::clamp(y + height, 0, height_);
    if (!changed_) {
        dirtyLow_ = low;
        dirtyHigh_ = high;
    } else {
        dirtyLow_ = std::min(dirtyLow_, low);
        dirtyHigh_ = std::max(dirtyHigh_, high);
    }
    changed_ = true;
}

uint32_t UiTexture::Bind() const {
    if (external_) {
        GLuint id = external_();
        glBindTexture(GL_TEXTURE_2D, id);
        return id;
    }
    if (!Graphics::IsCurrent(contextGeneration_)) {
        handle_ = 0;
        changed_ = true;
        uploaded_ = false;
        contextGeneration_ = Graphics::ContextGeneration();
    }
    if (!handle_) {
        GLuint handle = 0;
        glGenTextures(1, &handle);
        handle_ = handle;
        glBindTexture(GL_TEXTURE_2D, handle);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, handle_);
    }
    if (changed_) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        GLenum internal = format_ == Format::Rgba ? GL_RGBA8 : GL_R8;
        GLenum layout = format_ == Format::Rgba ? GL_RGBA : GL_RED;
        if (!uploaded_) {
            glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), width_, height_, 0, layout, GL_UNSIGNED_BYTE,
                         pixels_.data());
            uploaded_ = true;
        } else if (dirtyHigh_ > dirtyLow_) {
            // Whole rows lie together, so a band of them goes up in one call.
            size_t offset = size_t(dirtyLow_) * size_t(width_) * size_t(BytesPerPixel());
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyLow_, width_, dirtyHigh_ - dirtyLow_, layout,
                            GL_UNSIGNED_BYTE, pixels_.data() + offset);
        }
        changed_ = false;
        dirtyLow_ = dirtyHigh_ = 0;
    }
    return handle_;
}

} // namespace mb
