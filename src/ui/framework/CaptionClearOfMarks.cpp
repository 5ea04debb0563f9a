/*
 * Each LateUpdate measures the marks shown on the tab, works out the room they leave on its face,
 * and shifts or shrinks the caption if its letters leave that room. own_ holds the caption's place
 * before any move and laid_ the last result. LateUpdate sets own_ before it calls Ends or
 * KeepClear, since both read it unchecked. Once no mark shows, Restore puts the caption back.
 */
#include "ui/framework/CaptionClearOfMarks.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "ui/hud/StageCounters.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<CaptionClearOfMarks> registration("CaptionClearOfMarks");

float XOf(const Label& caption) {
    return caption.gameObject().localPosition().x;
}

// Writes only what differs; y, z and the height stay as they are.
void Put(Label& caption, float x, float width) {
    Vec3 at = caption.gameObject().localPosition();
    if (at.x != x) caption.gameObject().SetLocalPosition({x, at.y, at.z});
    if (caption.width != width) caption.SetSize(width, caption.height);
}

} // namespace

Label* CaptionClearOfMarks::Caption() const {
    GameObject* txt = gameObject().Find("txt");
    return txt ? txt->GetComponent<Label>() : nullptr;
}

CaptionClearOfMarks::Room CaptionClearOfMarks::Across(const Label& caption, const Rect& bounds) {
    // The caption must have a parent, which LateUpdate checks before anything gets here.
    const GameObject& frame = *caption.gameObject().parent();
    return {frame.InverseTransformPoint({bounds.x, bounds.center().y, 0}).x,
            frame.InverseTransformPoint({bounds.xMax(), bounds.center().y, 0}).x};
}

std::vector<CaptionClearOfMarks::Room> CaptionClearOfMarks::Marks(const Label& caption) const {
    std::vector<Room> marks;
    GameObject* lock = gameObject().Find(LockName);
    for (GameObject* mark :
         {StageCounters::DotOf(gameObject()), lock && lock->activeSelf() ? lock : nullptr}) {
        const Widget* widget = mark ? mark->GetComponent<Widget>() : nullptr;
        if (!widget) continue;
        marks.push_back(Across(caption, widget->WorldBounds()));
    }
    return marks;
}

CaptionClearOfMarks::Room CaptionClearOfMarks::Ends(const Label& caption) const {
    const GameObject* face = gameObject().Find(FaceName);
    const Widget* widget = face ? face->GetComponent<Widget>() : GetComponent<Widget>();
    if (!widget) return {own_->x - own_->width * 0.5f, own_->x + own_->width * 0.5f};
    return Across(caption, widget->WorldBounds());
}

void CaptionClearOfMarks::LateUpdate() {
    Label* caption = Caption();
    if (!caption || !caption->gameObject().parent()) return;
    // Something else moved or resized the caption since the last layout, so the stored place is
    // dropped and the present one is taken as its own below.
    if (laid_ && Place{XOf(*caption), caption->width} != laid_->left) {
        own_.reset();
        laid_.reset();
    }
    const std::vector<Room> marks = Marks(*caption);
    if (marks.empty()) {
        if (own_) Restore(*caption);
        return;
    }
    if (!own_) own_ = Place{XOf(*caption), caption->width};
    // A mark right of the caption's middle bounds it on the right, one left of it on the left.
    Room room = Ends(*caption);
    // A face from -80 to 80 leaves -64 to 64; a mark from 40 to 60 then lowers the right end to
    // 36.
    room.low += EndInset;
    room.high -= EndInset;
    for (const Room& mark : marks)
        if ((mark.low + mark.high) * 0.5f > own_->x)
            room.high = std::min(room.high, mark.low - Margin);
        else
            room.low = std::max(room.low, mark.high + Margin);
    // With the same room and text the last layout still holds, and the letters need not be
    // measured again.
    if (laid_ && laid_->room == room && laid_->text == caption->text) return;
    KeepClear(*caption, room);
    laid_ = Laid{room, caption->text, {XOf(*caption), caption->width}};
}

void CaptionClearOfMarks::Restore(Label& caption) {
    Put(caption, own_->x, own_->width);
    own_.reset();
    laid_.reset();
}

// How far the caption's letters reach along its frame, from the first to the last.
std::optional<CaptionClearOfMarks::Room> CaptionClearOfMarks::Letters(Label& caption) {
    std::optional<Room> reach;
    for (const Rect& glyph : caption.GlyphBoxes()) {
        const Room across = Across(caption, glyph);
        reach = reach ? Room{std::min(reach->low, across.low), std::max(reach->high, across.high)} : across;
    }
    return reach;
}

void CaptionClearOfMarks::KeepClear(Label& caption, const Room& room) {
    const Place own = *own_;
    // Measuring starts from the caption's own place, so shifts made in earlier frames do not add
    // up.
    Put(caption, own.x, own.width);
    const std::optional<Room> letters = Letters(caption);
    if (!letters || (letters->low >= room.low && letters->high <= room.high)) return;
    const float width = letters->high - letters->low, middle = (letters->low + letters->high) * 0.5f;
    // Letters from -30 to 50 in a room from -64 to 36 are 80 wide with their middle at 10. The
    // middle is clamped to -4, so the caption moves by -14 and the letters end at 36. The width
    // test also keeps the clamp's lower bound from passing its upper one.
    if (width <= room.high - room.low)
        Put(caption, own.x + std::clamp(middle, room.low + width * 0.5f, room.high - width * 0.5f) - middle,
            own.width);
    else
        Put(caption, (room.low + room.high) * 0.5f, room.high - room.low);
}

} // namespace mb
