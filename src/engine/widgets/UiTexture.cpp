/*
 * Keeps a texture's pixels in memory and on the card in step. Changes mark a band of rows, and
 * Bind(), which the renderer calls before drawing, sends them. After KeepOnGpu() the upload also
 * drops the memory copy; later writes then wait in pending_, and asking for the pixels reads them
 * back until the next Bind() drops them again. Much of the state is mutable because Bind() and
 * ReadBack() are const.
 */
#include "engine/widgets/UiTexture.h"

#include "engine/render/GpuOnlySet.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <algorithm>

namespace mb {

std::shared_ptr<UiTexture> UiTexture::FromPicture(const Texture& picture) {
    auto texture = std::make_shared<UiTexture>(picture.width(), picture.height(), Format::Rgba);
    texture->Write(0, 0, picture.width(), picture.height(), picture.Pixels().data(), picture.width() * 4);
    texture->KeepOnGpu();
    return texture;
}

UiTexture::UiTexture(int width, int height, Format format)
    : width_(width), height_(height), format_(format),
      pixels_(size_t(width) * size_t(height) * (format == Format::Rgba ? 4 : 1), 0) {}

UiTexture::UiTexture(int width, int height, std::function<unsigned()> external)
    : width_(width), height_(height), format_(Format::Rgba), external_(std::move(external)) {}

UiTexture::~UiTexture() {
    if (onGpuOnly_) GpuOnlySet<UiTexture>::Release(*this);
    // A name from an earlier context may by now belong to another texture, so it is deleted only
    // in its own.
    if (handle_ && Graphics::IsCurrent(contextGeneration_)) {
        GLuint handle = handle_;
        glDeleteTextures(1, &handle);
    }
}

// One counter serves all textures and starts at 1, so 0 is not handed out as a revision.
uint64_t UiTexture::NextRevision() {
    static uint64_t last = 0;
    return ++last;
}

// The card gets only rows marked as changed, so a caller that writes must follow with
// MarkChanged(). On a kept texture the next Bind() empties the vector behind the reference.
std::vector<uint8_t>& UiTexture::Pixels() {
    ReadBack();
    // The caller may write into them.
    revision_ = NextRevision();
    return pixels_;
}

const std::vector<uint8_t>& UiTexture::Pixels() const {
    ReadBack();
    return pixels_;
}

void UiTexture::KeepOnGpu() {
    keepOnGpu_ = true;
}

void UiTexture::Write(int x, int y, int width, int height, const uint8_t* source, int sourceStride) {
    // Only what falls inside the texture is written.
    const int left = std::max(0, -x), right = std::min(width, width_ - x);
    // These bounds count within the source block: 10 rows written at y = -3 give bottom 3 and top
    // 10, so seven land in rows 0 to 6.
    const int bottom = std::max(0, -y), top = std::min(height, height_ - y);
    if (right <= left || top <= bottom) return;
    const int bpp = BytesPerPixel();
    GpuPixels::Block block = GpuPixels::Copy(
        x + left, y + bottom, right - left, top - bottom,
        source + size_t(bottom) * size_t(sourceStride) + size_t(left * bpp), size_t(sourceStride), bpp);
    const int low = block.y, high = block.y + block.height;
    if (onGpuOnly_) {
        pending_.push_back(std::move(block));
    } else {
        GpuPixels::Lay(block, pixels_, width_, height_, bpp);
        // Writes to rows 10 to 20 and then 40 to 50 make one band of 10 to 50; the rows between go
        // along unchanged. With nothing waiting, the old band is replaced.
        if (!changed_) {
            dirtyLow_ = low;
            dirtyHigh_ = high;
        } else {
            dirtyLow_ = std::min(dirtyLow_, low);
            dirtyHigh_ = std::max(dirtyHigh_, high);
        }
    }
    changed_ = true;
    revision_ = NextRevision();
}

void UiTexture::ReadBack() const {
    if (!onGpuOnly_) return;
    if (!pending_.empty()) {
        // The card has yet to see the waiting blocks: every row goes again.
        changed_ = true;
        dirtyLow_ = 0;
        dirtyHigh_ = height_;
    }
    pixels_ = GpuPixels::ReadWith(pending_, handle_, width_, height_, BytesPerPixel());
    onGpuOnly_ = false;
    GpuOnlySet<UiTexture>::Release(*this);
}

void UiTexture::Upload() const {
    // By default GL expects rows to start at multiples of 4 bytes; a Coverage texture 5 wide would
    // be read at 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum internal = format_ == Format::Rgba ? GL_RGBA8 : GL_R8;
    GLenum layout = format_ == Format::Rgba ? GL_RGBA : GL_RED;
    if (!uploaded_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), width_, height_, 0, layout, GL_UNSIGNED_BYTE,
                     pixels_.data());
        uploaded_ = true;
    } else if (onGpuOnly_) {
        GpuPixels::Send(pending_, BytesPerPixel());
        pending_.clear();
    } else if (dirtyHigh_ > dirtyLow_) {
        // Whole rows lie together, so a band of them goes up in one call.
        size_t offset = size_t(dirtyLow_) * size_t(width_) * size_t(BytesPerPixel());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyLow_, width_, dirtyHigh_ - dirtyLow_, layout,
                        GL_UNSIGNED_BYTE, pixels_.data() + offset);
    }
    changed_ = false;
    dirtyLow_ = dirtyHigh_ = 0;
    // Swapping with an empty vector gives the memory back, where clear() would keep it reserved.
    if (keepOnGpu_ && !onGpuOnly_) {
        // The card's copy is the one kept.
        std::vector<uint8_t>().swap(pixels_);
        onGpuOnly_ = true;
        GpuOnlySet<UiTexture>::Hold(*this);
    }
}

uint32_t UiTexture::Bind() const {
    if (external_) {
        GLuint id = external_();
        glBindTexture(GL_TEXTURE_2D, id);
        return id;
    }
    // Handles end with their context; clearing uploaded_ makes Upload() create the storage afresh.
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
        // The default filter wants mipmaps, and without them the texture would sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, handle_);
    }
    // A texture read back since it was sent drops its pixels again.
    if (changed_ || (keepOnGpu_ && !onGpuOnly_)) Upload();
    return handle_;
}

} // namespace mb
