#pragma once
#include "engine/core/Component.h"
#include "engine/widgets/Canvas.h"

#include <optional>
#include <string>
#include <vector>

namespace mb {

class Label;

// Keeps the caption ("txt") of a tab or button clear of the marks on it: the red dot that stands
// where its rule puts it, up and right of the middle, and a lock. A caption whose text would run
// under a mark moves aside just far enough, shrinking only when the room between the marks (or a
// mark and the end of the face) is narrower than its text; when the marks go it returns to its own
// place. The tab bars put one on each of their tabs, and the kit's buttons carry one.
class CaptionClearOfMarks : public Component {
public:
    // The air kept between the caption's text and a mark's edge, and between the text and the
    // tab face's round end when it moves.
    static constexpr float Margin = 4, EndInset = 16;
    // The names of a tab's lock and face.
    static constexpr const char* LockName = "lock";
    static constexpr const char* FaceName = "bg";

protected:
    void LateUpdate() override;

private:
    // Where the caption stands and how wide it is.
    struct Place {
        float x = 0, width = 0;
        friend bool operator==(const Place&, const Place&) = default;
    };
    // The room the marks leave the caption, in its frame.
    struct Room {
        float low, high;
        friend bool operator==(const Room&, const Room&) = default;
    };
    // What the caption was last laid for, and where it was left: a caption found elsewhere was laid
    // again by its screen, whose place becomes its own.
    struct Laid {
        Room room;
        std::string text;
        Place left;
    };

    Label* Caption() const;
    // A rectangle's extent along the caption's frame.
    static Room Across(const Label& caption, const Rect& bounds);
    // The ends of the face (a tab's "bg", or the button's own picture), or of the caption's own
    // place when there is none.
    Room Ends(const Label& caption) const;
    // The marks shown on the tab, as their extents along the caption's frame; none when none shows.
    std::vector<Room> Marks(const Label& caption) const;
    static std::optional<Room> Letters(Label& caption);
    void Restore(Label& caption);
    void KeepClear(Label& caption, const Room& room);

    std::optional<Place> own_;
    std::optional<Laid> laid_;
};

} // namespace mb
