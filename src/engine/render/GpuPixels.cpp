/*
 * Moves blocks of pixels between memory and a GL texture. Copy packs rows tightly, and Send
 * uploads such blocks or Lay writes them into a picture in memory. ReadWith joins the two sides:
 * it reads the texture, then lays the blocks not yet sent over the result.
 */
#include "engine/render/GpuPixels.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstring>

namespace mb::GpuPixels {
namespace {

constexpr int Rgba = 4;

GLenum Layout(int channels) {
    return channels == Rgba ? GL_RGBA : GL_RED;
}

} // namespace

Block Copy(int x, int y, int width, int height, const uint8_t* source, size_t stride, int channels) {
    Block block{x, y, width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * size_t(channels))};
    const size_t row = size_t(width) * size_t(channels);
    // The source may have padding between its rows; the block has none, which Lay and Send count
    // on.
    for (int r = 0; r < height; ++r)
        std::memcpy(block.pixels.data() + size_t(r) * row, source + size_t(r) * stride, row);
    return block;
}

void Lay(const Block& block, std::vector<uint8_t>& into, int width, int height, int channels) {
    // The block's columns that fall inside the picture. A block 5 wide at x -2 in a picture 10
    // wide gives 2 to 5, so its last three columns land at 0 to 2.
    const int start = std::max(0, -block.x), end = std::min(block.width, width - block.x);
    if (end <= start) return;
    for (int r = 0; r < block.height; ++r) {
        const int y = block.y + r;
        if (y < 0 || y >= height) continue;
        std::memcpy(&into[(size_t(y) * size_t(width) + size_t(block.x + start)) * size_t(channels)],
                    &block.pixels[(size_t(r) * size_t(block.width) + size_t(start)) * size_t(channels)],
                    size_t(end - start) * size_t(channels));
    }
}

void Send(const std::vector<Block>& blocks, int channels) {
    // Rows are packed tightly. Under GL's default alignment of 4, a one-channel row 3 pixels wide
    // would be read as 4 bytes and the rows after it would shift.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const Block& block : blocks)
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, Layout(channels),
                        GL_UNSIGNED_BYTE, block.pixels.data());
}

std::vector<uint8_t> Read(unsigned texture, int width, int height, int channels) {
    // A texture is read through a framebuffer it is attached to; RGBA bytes are the one layout
    // every context reads, so a coverage keeps the red of each.
    GLint before = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * Rgba);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The caller's framebuffer is bound again, so a read in the middle of drawing does not
    // redirect what follows.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(before));
    glDeleteFramebuffers(1, &framebuffer);
    if (channels == Rgba) return rgba;
    std::vector<uint8_t> red(size_t(width) * size_t(height));
    for (size_t i = 0; i < red.size(); ++i)
        red[i] = rgba[i * Rgba];
    return red;
}

std::vector<uint8_t> ReadWith(std::vector<Block>& waiting, unsigned texture, int width, int height,
                              int channels) {
    std::vector<uint8_t> pixels = Read(texture, width, height, channels);
    // Laid in the order they were queued, so where blocks overlap the later one wins, as it would
    // in Send.
    for (const Block& block : waiting)
        Lay(block, pixels, width, height, channels);
    waiting.clear();
    return pixels;
}

} // namespace mb::GpuPixels
