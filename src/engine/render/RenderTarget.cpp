/*
 * Keeps a GL framebuffer whose colour is a texture at one sample and a renderbuffer at more, with
 * a depth buffer that several targets may hold. Construction makes and binds the framebuffer with
 * its colour first, since the depth is attached to whichever framebuffer is bound. Targets and
 * depth buffers each note the context generation they were made in, and delete their GL names only
 * while it is current. Drawing, clearing, copying and reading change the framebuffer binding and
 * do not put it back.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

namespace mb {

// Has its own generation because it may outlive the target that made it; the last holder's release
// deletes it.
struct RenderTarget::Depth {
    unsigned buffer = 0, generation = 0;
    Depth(int width, int height, int samples) : generation(Graphics::ContextGeneration()) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero asks for plain storage: GL may round a request for 1 up, and the samples would then
        // differ from the colour texture's, leaving the framebuffer incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24,
                                         width, height);
    }
    ~Depth() {
        if (Graphics::IsCurrent(generation)) glDeleteRenderbuffers(1, &buffer);
    }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
};

RenderTarget::RenderTarget(int width, int height, int samples, Cover cover)
    : width_(width), height_(height), samples_(samples < 1 ? 1 : samples), cover_(cover) {
    AttachColour();
    depth_ = std::make_shared<const Depth>(width_, height_, samples_);
    AttachDepth();
}

RenderTarget::RenderTarget(int width, int height, Cover cover, const RenderTarget& depthOf)
    : width_(width), height_(height), samples_(1), cover_(cover), depth_(depthOf.depth_) {
    AttachColour();
    AttachDepth();
}

void RenderTarget::AttachDepth() const {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_->buffer);
}

void RenderTarget::AttachColour() {
    generation_ = Graphics::ContextGeneration();
    const bool opaque = cover_ == Cover::Opaque;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (samples_ > 1) {
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, opaque ? GL_RGB8 : GL_RGBA8, width_,
                                         height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
        return;
    }
    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, opaque ? GL_RGB8 : GL_RGBA8, width_, height_, 0, opaque ? GL_RGB : GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // Without this the default filter expects mipmaps, and a texture with only level 0 would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
}

RenderTarget::~RenderTarget() {
    // Names from a lost context may since have been given to other objects. The depth is still
    // released after this return, and checks its own generation.
    if (!Graphics::IsCurrent(generation_)) return;
    glDeleteFramebuffers(1, &framebuffer_);
    if (colorTexture_) glDeleteTextures(1, &colorTexture_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void RenderTarget::Clear(float r, float g, float b, float a, bool colour, bool depth) const {
    Bind();
    // glClear obeys the write masks, so one left off by an earlier draw would keep old contents.
    // Both stay on afterwards.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(r, g, b, a);
    glClear((colour ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void RenderTarget::BlitTo(const RenderTarget& other, bool smooth) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, other.width_, other.height_, GL_COLOR_BUFFER_BIT,
                      smooth ? GL_LINEAR : GL_NEAREST);
    // The other target is left bound, but the viewport is not changed; Bind sets both.
    glBindFramebuffer(GL_FRAMEBUFFER, other.framebuffer_);
}

void RenderTarget::BlitToScreen(int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> RenderTarget::ReadPixels() const {
    std::vector<uint8_t> pixels(size_t(width_) * size_t(height_) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Rows are packed tight to match the buffer: at width 3 a row is 12 bytes, which an alignment
    // of 8 would pad to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

bool RenderTarget::SharesDepthWith(const RenderTarget& other) const {
    return depth_ == other.depth_;
}

// Samples are compared with the clamped count: a target made with 0 holds 1, so asking for 0 never
// fits.
bool RenderTarget::Fits(int width, int height, int samples, Cover cover) const {
    return width_ == width && height_ == height && samples_ == samples && cover_ == cover &&
           Graphics::IsCurrent(generation_);
}

} // namespace mb
