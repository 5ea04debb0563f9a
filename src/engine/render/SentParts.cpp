#include "engine/render/SentParts.h"

#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <cstdint>
#include <deque>

namespace mb {
namespace {

// A part still not drawn after this long is left to the card: the game goes on rather than hang.
constexpr uint64_t LongestWaitNs = 1'000'000'000;

struct Sent {
    std::deque<GLsync> parts;
    // The context the fences belong to; a new one has none of them.
    unsigned generation = 0;
};

Sent& S() {
    static Sent sent;
    return sent;
}

} // namespace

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
