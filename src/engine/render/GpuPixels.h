#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mb {

// What a picture needs to keep its pixels on the GPU alone once they are there: the blocks written
// since, waiting for the next upload, and the pixels read back when asked for or before the context
// ends. Rows run bottom-up; a pixel is `channels` bytes (4 RGBA, 1 a coverage).
namespace GpuPixels {

struct Block {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// A copy of width x height pixels (rows stride bytes apart) to lay at (x, y).
Block Copy(int x, int y, int width, int height, const uint8_t* source, size_t stride, int channels);
// Lays the block into a picture of that width held in memory, cut at its edges.
void Lay(const Block& block, std::vector<uint8_t>& into, int width, int height, int channels);
// Sends the blocks into the texture bound to GL_TEXTURE_2D.
void Send(const std::vector<Block>& blocks, int channels);
// The texture's pixels, from the current context.
std::vector<uint8_t> Read(unsigned texture, int width, int height, int channels);
// The texture's pixels with the blocks still waiting for it laid over them; the blocks are used up.
std::vector<uint8_t> ReadWith(std::vector<Block>& waiting, unsigned texture, int width, int height,
                              int channels);

} // namespace GpuPixels
} // namespace mb
