#include "engine/render/SentParts.h"

#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstdint>
#include <deque>

namespace mb {
namespace {

// A part still not drawn after this long is left to the card: the game goes on rather than hang.
constexpr uint64_t LongestWaitNs = 1'000'000'000;

struct Sent {
    std::deque<GLsync> parts;
    // The draws and triangles counted since the last part went, and the frame's count when last looked at.
    unsigned draws = 0;
    long triangles = 0, lastCounted = 0;
    // The context the fences belong to; a new one has none of them.
    unsigned generation = 0;
};

Sent& S() {
    static Sent sent;
    return sent;
}

} // namespace

long SentParts::TrianglesFor(int width, int height) {
    const long pixels = std::max(PartScreenPixels, long(width) * long(height));
    return TrianglesInAPart * PartScreenPixels / pixels;
}

void SentParts::CountDraw() {
    Sent& s = S();
    // The frame's count starts again at each frame.
    const long counted = Graphics::TrianglesSoFar();
    s.triangles += counted >= s.lastCounted ? counted - s.lastCounted : counted;
    s.lastCounted = counted;
    if (++s.draws < DrawsInAPart &&
        s.triangles < TrianglesFor(Graphics::ScreenWidth(), Graphics::ScreenHeight()))
        return;
    s.draws = 0;
    s.triangles = 0;
    EndPart();
}

void SentParts::EndPart() {
    Sent& s = S();
    if (!Graphics::IsCurrent(s.generation)) {
        s.parts.clear();
        s.generation = Graphics::ContextGeneration();
    }
    while (s.parts.size() >= AtOnce) {
        GLsync oldest = s.parts.front();
        s.parts.pop_front();
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, LongestWaitNs);
        glDeleteSync(oldest);
    }
    s.parts.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
}

} // namespace mb
