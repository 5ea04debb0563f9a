#pragma once
#include <string>

namespace mb {

class PlayDriver;

// Small marks drawn over text: a red "new" dot, a lock or a count standing on a caption hides
// the letters under it, so a player reads "Kitche" for "Kitchen".
class CoveredText {
public:
    // A mark no larger than this on either side counts; larger pictures are the widgets' own.
    static constexpr float BadgeSide = 64;
    // A mark may reach this far into a glyph's box before it counts (antialiasing, the box's air).
    static constexpr float Tolerance = 1;
    // A mark that moved further than this over a frame is passing by (a coin flying to its
    // counter), not standing on the text.
    static constexpr float StillTolerance = 0.5f;

    // Every shown label with a glyph under a small mark that stands still above it, as "text" in
    // the label's path under the mark's; empty when none is. Plays a frame when some mark lies over text, to
    // tell those that stand there from those passing.
    static std::string Find(PlayDriver& driver);
};

} // namespace mb
