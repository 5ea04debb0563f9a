#pragma once
#include "engine/core/Callbacks.h"
#include "engine/widgets/EnumNames.h"
#include "engine/widgets/Touchable.h"

namespace mb {

class Panel;

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };
enum class DragEffect { None, Momentum, MomentumAndSpring };
inline constexpr EnumName<ScrollMovement> ScrollMovementNames[] = {
    {"horizontal", ScrollMovement::Horizontal},
    {"vertical", ScrollMovement::Vertical},
    {"unrestricted", ScrollMovement::Unrestricted}};
inline constexpr EnumName<DragEffect> DragEffectNames[] = {{"none", DragEffect::None},
                                                           {"momentum", DragEffect::Momentum},
                                                           {"spring", DragEffect::MomentumAndSpring}};
MB_ENUM_CODEC(ScrollMovement, ScrollMovementNames)
MB_ENUM_CODEC(DragEffect, DragEffectNames)

// A window onto content larger than itself. It sits on the object of a clipping panel; its
// children are the content. Dragging anywhere in the window (also from a child's button), or the
// wheel over it, moves the content; on release it glides on and, past the ends, springs back.
// Moving shifts the object and the panel's region the opposite way, and each move is told to the
// panel's move list. A scroll view inside another takes the drags along its own axis and leaves
// the rest to the outer one.
class ScrollView : public Touchable {
public:
    ScrollMovement movement = ScrollMovement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    // Where content that fits the window rests: (0, 1) top left, (0.5, 0.5) centre.
    Vec2 contentPivot{0, 1};
    float wheelStep = 120;
    MB_FIELDS_OF(ScrollView, Touchable, MB_FIELD(movement), MB_FIELD(dragEffect),
                 MB_FIELD(restrictWithinPanel), MB_FIELD(disableDragIfFits), MB_FIELD(contentPivot),
                 MB_FIELD(wheelStep))

    Callbacks<> onDragStarted;
    Callbacks<> onDragFinished;
    // The glide's speed in units per second.
    Vec2 currentMomentum{0, 0};

    Panel* panel() const;
    // The content's extent in the object's own units; empty when it has none.
    Rect Bounds() const;
    bool IsDragging() const { return dragging_; }
    bool CanMoveHorizontally() const;
    bool CanMoveVertically() const;
    // Whether the content is larger than the window along an axis that moves.
    bool ShouldMove() const;

    // Moves the content by an offset in the object's own units.
    void MoveRelative(Vec2 offset);
    // Moves the content by an offset in canvas units.
    void MoveAbsolute(Vec2 offset);
    // Brings the content back to its resting place at the start.
    void ResetPosition();
    // Puts the content at a share of its travel along each axis (0 start, 1 end).
    void SetDragAmount(float x, float y);
    // The offset that brings the content back inside the window; zero when it is inside.
    Vec2 ConstrainOffset() const;
    // Moves the content back inside, at once or by the spring.
    void RestrictWithinBounds(bool instant);
    // Brings a child to the window's centre.
    void CenterOn(const GameObject& child, bool instant = true);
    void StopSpring() { springing_ = false; }
    bool IsSpringing() const { return springing_; }
    void SetMomentum(Vec2 momentum) { currentMomentum = momentum; }

    bool TakesDrag(Vec2 direction) const override;
    bool HitCorners(Vec2 out[4]) const override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void OnPress(bool pressed, Vec2 point) override;
    void OnDragStart(Vec2 point) override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    bool OnScroll(float amount) override;

private:
    Vec2 AxisMask() const;
    Vec2 ToLocal(Vec2 canvasDelta) const;

    bool dragging_ = false;
    bool springing_ = false;
    Vec2 springTarget_{0};
};

} // namespace mb
