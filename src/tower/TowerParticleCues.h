#pragma once
#include <array>

namespace mb {

// The prop effects a cat's clip sets off by name: which of the prop's children play, and in which
// of the cat's states only (none: in any). A cue may hold one more effect for the next frame.
struct TowerParticleCue {
    const char* handler;
    const char* onlyInState;
    std::array<const char*, 2> now;
    const char* nextFrame;
};

class TowerParticleCues {
public:
    static constexpr int Count = 36;
    static const std::array<TowerParticleCue, Count>& All();
};

} // namespace mb
