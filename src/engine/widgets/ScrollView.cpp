/*
 * Scrolls by moving its own object and shifting the clip region of the Panel on it the other way;
 * MoveRelative does both, and the other movements go through it. Bounds measures the content and
 * ConstrainOffset tells how far it lies from where it may rest. Drags, the wheel and CenterOn move
 * the content at once or leave a momentum or a spring target, which LateUpdate plays out while no
 * drag is on. Offsets are in the object's own units, so canvas distances pass through ToLocal
 * first.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

const RegisterComponent<ScrollView, Touchable> registration("ScrollView",
                                                            {{"ResetPosition", &ScrollView::ResetPosition}});

// How fast a glide dies away, and how hard the spring pulls, per second.
constexpr float MomentumDamping = 5;
constexpr float SpringStrength = 13;
// Below these the glide and the spring stop.
constexpr float RestingSpeed = 4;
constexpr float RestingDistance = 0.5f;
// A drag past the ends moves the content by this share of the pointer's way.
constexpr float OverDragShare = 0.5f;

Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

// An inactive child hides its whole subtree, while a disabled widget is left out but its children
// still count. Corners are converted one by one, so turned or scaled widgets are enclosed too. The
// flag any marks the first point, which must replace the starting rectangle rather than join it.
void GatherBounds(const GameObject& object, const GameObject& space, Rect& out, bool& any) {
    for (const auto& child : object.Children()) {
        if (!child->activeInHierarchy()) continue;
        if (auto* w = child->GetComponent<Widget>(); w && w->enabled()) {
            Vec2 c[4];
            w->WorldCorners(c);
            for (Vec2 corner : c) {
                Vec3 local = space.InverseTransformPoint(Vec3(corner, 0));
                Rect point{local.x, local.y, 0, 0};
                out = any ? Union(out, point) : point;
                any = true;
            }
        }
        GatherBounds(*child, space, out, any);
    }
}

} // namespace

Panel* ScrollView::panel() const {
    return GetComponent<Panel>();
}

Rect ScrollView::Bounds() const {
    Rect bounds;
    bool any = false;
    GatherBounds(transform(), transform(), bounds, any);
    return bounds;
}

bool ScrollView::CanMoveHorizontally() const {
    return movement != ScrollMovement::Vertical;
}

bool ScrollView::CanMoveVertically() const {
    return movement != ScrollMovement::Horizontal;
}

Vec2 ScrollView::AxisMask() const {
    return {CanMoveHorizontally() ? 1.0f : 0.0f, CanMoveVertically() ? 1.0f : 0.0f};
}

// The half unit of slack keeps rounding from making content scrollable: 500.3 units in a window of
// 500 still fit.
bool ScrollView::ShouldMove() const {
    Panel* p = panel();
    if (!p) return false;
    Rect clip = p->LocalClipRect(), content = Bounds();
    return (CanMoveHorizontally() && content.width > clip.width + RestingDistance) ||
           (CanMoveVertically() && content.height > clip.height + RestingDistance);
}

// The content's bounds, in the object's units, stay the same and the clip region moves instead.
// Listeners are told last, when position and clip agree again; a zero offset tells them nothing.
void ScrollView::MoveRelative(Vec2 offset) {
    offset *= AxisMask();
    if (offset == Vec2(0)) return;
    transform().SetLocalPosition(transform().localPosition() + Vec3(offset, 0));
    if (Panel* p = panel()) {
        p->clipOffset -= offset;
        p->NotifyMoved();
    }
}

// Subtracting the converted origin removes the object's position and leaves its turn and scale: at
// a total scale of 2, a canvas step of 10 becomes 5.
Vec2 ScrollView::ToLocal(Vec2 canvasDelta) const {
    Vec3 a = transform().InverseTransformPoint(Vec3(canvasDelta, 0));
    Vec3 b = transform().InverseTransformPoint(Vec3(0));
    return {a.x - b.x, a.y - b.y};
}

void ScrollView::MoveAbsolute(Vec2 offset) {
    MoveRelative(ToLocal(offset));
}

// Returns the move that would bring the content back, or zero when it may stay. For a window from
// 0 to 100, content from 20 to 200 gives -20, and content from -150 to 50 gives 50. Content that
// fits is placed by its pivot: 40 units starting at 10 with pivot 0.5 give 50 - 30 = 20.
Vec2 ScrollView::ConstrainOffset() const {
    Panel* p = panel();
    if (!p || p->clipping == PanelClipping::None) return {0, 0};
    Rect clip = p->LocalClipRect(), content = Bounds();
    auto axis = [](float clipMin, float clipSize, float contentMin, float contentSize, float pivot) {
        if (contentSize <= clipSize) return (clipMin + pivot * clipSize) - (contentMin + pivot * contentSize);
        if (contentMin > clipMin) return clipMin - contentMin;
        if (contentMin + contentSize < clipMin + clipSize)
            return clipMin + clipSize - (contentMin + contentSize);
        return 0.0f;
    };
    Vec2 offset{axis(clip.x, clip.width, content.x, content.width, contentPivot.x),
                axis(clip.y, clip.height, content.y, content.height, contentPivot.y)};
    return offset * AxisMask();
}

// When not instant, it only sets the target and LateUpdate does the moving; a zero offset leaves a
// running spring alone.
void ScrollView::RestrictWithinBounds(bool instant) {
    Vec2 offset = ConstrainOffset();
    if (instant) {
        MoveRelative(offset);
        springing_ = false;
    } else if (offset != Vec2(0)) {
        springTarget_ = offset;
        springing_ = true;
    }
}

void ScrollView::ResetPosition() {
    currentMomentum = {0, 0};
    springing_ = false;
    RestrictWithinBounds(true);
    Panel* p = panel();
    if (!p) return;
    // Align the content's start with the window's start, even when it is longer.
    Rect clip = p->LocalClipRect(), content = Bounds();
    // Measured afresh, since the restriction above may have shifted the clip. Content that fits is
    // aligned by its pivot; on an axis where it is longer, the next lines choose the left or top
    // edge.
    Vec2 offset{clip.x + contentPivot.x * clip.width - (content.x + contentPivot.x * content.width),
                clip.yMax() - (1 - contentPivot.y) * clip.height -
                    (content.yMax() - (1 - contentPivot.y) * content.height)};
    if (content.width > clip.width) offset.x = clip.x - content.x;
    if (content.height > clip.height) offset.y = clip.yMax() - content.yMax();
    MoveRelative(offset);
}

// x runs from left to right and y from top to bottom, both clamped to 0 to 1. With 1000 units of
// content in a window of 400 the travel is 600, so y 0.5 puts the content 300 above its top
// position. Content that fits has no travel and goes to the left and top.
void ScrollView::SetDragAmount(float x, float y) {
    Panel* p = panel();
    if (!p) return;
    Rect clip = p->LocalClipRect(), content = Bounds();
    float travelX = std::max(0.0f, content.width - clip.width);
    float travelY = std::max(0.0f, content.height - clip.height);
    // Start: content's left at the window's left, its top at the window's top.
    Vec2 target{clip.x - content.x - std::clamp(x, 0.0f, 1.0f) * travelX,
                clip.yMax() - content.yMax() + std::clamp(y, 0.0f, 1.0f) * travelY};
    MoveRelative(target);
}

// Centres the child's position, not its bounds, and doesn't stop at the content's ends. With
// restrictWithinPanel set, LateUpdate brings the content back afterwards.
void ScrollView::CenterOn(const GameObject& child, bool instant) {
    Panel* p = panel();
    if (!p) return;
    Vec3 local = transform().InverseTransformPoint(child.position());
    Vec2 offset = (p->LocalClipRect().center() - Vec2(local.x, local.y)) * AxisMask();
    currentMomentum = {0, 0};
    if (instant) {
        MoveRelative(offset);
        springing_ = false;
    } else {
        springTarget_ = offset;
        springing_ = true;
    }
}

// A refusal lets the search for a drag taker climb on, so a horizontal list inside a vertical one
// passes upward drags to the outer view. An exact diagonal is accepted on either axis.
bool ScrollView::TakesDrag(Vec2 direction) const {
    if (!isActiveAndEnabled() || (disableDragIfFits && !ShouldMove())) return false;
    switch (movement) {
    case ScrollMovement::Horizontal:
        return std::abs(direction.x) >= std::abs(direction.y);
    case ScrollMovement::Vertical:
        return std::abs(direction.y) >= std::abs(direction.x);
    default:
        return true;
    }
}

// An explicit hit size wins; otherwise a clipping panel's window is the area, so gaps between rows
// can be dragged too.
bool ScrollView::HitCorners(Vec2 out[4]) const {
    if (hitSize.x > 0 && hitSize.y > 0) return Touchable::HitCorners(out);
    Panel* p = panel();
    if (!p || p->clipping == PanelClipping::None) return Touchable::HitCorners(out);
    p->WorldCorners(out);
    return true;
}

void ScrollView::OnPress(bool pressed, Vec2) {
    if (pressed) {
        currentMomentum = {0, 0};
        springing_ = false;
    }
}

void ScrollView::OnDragStart(Vec2) {
    dragging_ = true;
    currentMomentum = {0, 0};
    springing_ = false;
    onDragStarted.Invoke();
}

void ScrollView::OnDrag(Vec2 delta) {
    Vec2 offset = ToLocal(delta) * AxisMask();
    bool spring = restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring;
    MoveRelative(offset);
    // The full step is made first, then half is taken back if the content is out of place: a step
    // of 20 past the end moves it 10.
    if (spring && ConstrainOffset() != Vec2(0))
        MoveRelative(-offset * (1 - OverDragShare));
    else if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring)
        MoveRelative(ConstrainOffset());
    // The floor on dt avoids dividing by zero. Averaging with the earlier momentum softens a
    // single uneven frame: from rest, 10 units in 0.02 seconds are a speed of 500 and leave 250.
    float dt = std::max(Time::unscaledDeltaTime(), 1e-3f);
    if (dragEffect != DragEffect::None) currentMomentum = math::Lerp(currentMomentum, offset / dt, 0.5f);
}

void ScrollView::OnDragEnd() {
    dragging_ = false;
    // Let go beyond an end, the content must not glide further out; LateUpdate then brings it
    // back.
    if (restrictWithinPanel && ConstrainOffset() != Vec2(0)) currentMomentum = {0, 0};
    onDragFinished.Invoke();
}

bool ScrollView::OnScroll(float amount) {
    if (!isActiveAndEnabled() || (disableDragIfFits && !ShouldMove())) return false;
    // The wheel moves one axis, the vertical one when both are free; a positive amount moves the
    // content down.
    Vec2 step = CanMoveVertically() ? Vec2(0, -amount * wheelStep) : Vec2(amount * wheelStep, 0);
    MoveRelative(step);
    if (restrictWithinPanel) RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
    return true;
}

void ScrollView::OnDisable() {
    // LateUpdate does nothing while this is set, so a drag cut short here must not leave it on.
    dragging_ = false;
    currentMomentum = {0, 0};
}

void ScrollView::LateUpdate() {
    if (dragging_) return;
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    if (springing_) {
        // springTarget_ is the way still to go, not a position. The exponential makes the pull
        // independent of the frame rate: two half steps leave as much as one whole step. At 60
        // frames a second each frame covers about a fifth.
        float share = 1 - std::exp(-SpringStrength * dt);
        Vec2 step = springTarget_ * share;
        // The last half unit is taken in one step, as shares of the rest would only creep towards
        // zero.
        if (math::Distance(springTarget_, Vec2(0)) < RestingDistance) step = springTarget_;
        MoveRelative(step);
        springTarget_ -= step;
        if (springTarget_ == Vec2(0)) springing_ = false;
        return;
    }
    if (math::Distance(currentMomentum, Vec2(0)) > RestingSpeed) {
        MoveRelative(currentMomentum * dt);
        currentMomentum *= std::exp(-MomentumDamping * dt);
    } else {
        currentMomentum = {0, 0};
    }
    if (!restrictWithinPanel) return;
    // Checked after the glide's step, so running past an end is answered in the same frame: the
    // spring is set up for the next one, or the content is put back at once.
    Vec2 offset = ConstrainOffset();
    if (offset == Vec2(0)) return;
    if (dragEffect == DragEffect::MomentumAndSpring) {
        currentMomentum = {0, 0};
        springTarget_ = offset;
        springing_ = true;
    } else {
        MoveRelative(offset);
    }
}

} // namespace mb
