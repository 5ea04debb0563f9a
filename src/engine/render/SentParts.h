#pragma once
#include <cstddef>

namespace mb {

// The scene's draws go to the card in parts. A software renderer sorts a part's triangles into its
// tiles before drawing any, and keeps for good the memory of as many parts as it ever held at once:
// a frame that ran ahead of its drawing threads by many parts (as it does on a busy machine) left
// the game tens of megabytes larger at 1080 x 1920. So only a few parts are let wait at once.
class SentParts {
public:
    // Parts that may be on the card, drawn or waiting, while the next is sent.
    static constexpr size_t AtOnce = 2;

    // Sends the draws since the last part as one; first waits, when AtOnce parts are on the card,
    // for the oldest of them to be drawn.
    static void EndPart();
};

} // namespace mb
