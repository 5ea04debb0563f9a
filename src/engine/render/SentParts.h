#pragma once
#include <cstddef>

namespace mb {

// The scene's draws go to the card in parts. A software renderer sorts a part's triangles into its
// tiles before drawing any, and keeps for good the memory of as many parts as it ever held at once:
// a frame that ran ahead of its drawing threads by many parts (as it does on a busy machine) left
// the game tens of megabytes larger at 1080 x 1920. So only a few parts are let wait at once, and on
// a large screen a part also ends at a number of triangles: the bodies' draws carry thousands each,
// and thirty of them held far more than thirty of the places. Much shorter parts cost time, as the
// drawing threads share out the tiles of each part alone.
class SentParts {
public:
    // Parts that may be on the card, drawn or waiting, while the next is sent.
    static constexpr size_t AtOnce = 2;
    static constexpr unsigned DrawsInAPart = 30;
    // The triangles a part may hold on a screen of PartScreenPixels, which thirty draws never reach;
    // on a larger one as many fewer as it has more pixels (30,000 at 1080 x 1920).
    static constexpr long TrianglesInAPart = 120'000;
    static constexpr long PartScreenPixels = 540L * 960L;

    // The most triangles a part holds on a screen of that size.
    static long TrianglesFor(int width, int height);
    // Counts a draw about to go to the card; when the part is full, first sends the draws before it.
    static void CountDraw();
    // Sends the draws since the last part as one; first waits, when AtOnce parts are on the card,
    // for the oldest of them to be drawn.
    static void EndPart();
};

} // namespace mb
