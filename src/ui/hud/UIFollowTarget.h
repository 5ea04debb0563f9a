#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/widgets/Canvas.h"

#include <optional>
#include <vector>

namespace mb {

class Camera;
class GameObject;

// Keeps a HUD object over a point of the world as a camera (the stage's, unless another is given)
// sees it: a world position, or an object it follows wherever that goes, each raised by extraPos.
// While the point is off the screen its children are switched off, so that nothing it carries stands
// pinned at an edge over the HUD's buttons; with scaleAni it grows in from nothing whenever it shows
// or hides.
class UIFollowTarget : public Component {
public:
    // How fast the growth effect brings the object to full size, in scale a second.
    static constexpr float GrowthRate = 10;

    Vec3 extraPos{0};
    Ref<Camera> gameCamera;
    bool scaleAni = false;
    // When set, how near the canvas's left and bottom (edgeLow) and right and top (edgeHigh) edges
    // the object may come, so that what it carries stays on the screen and off the HUD's bars.
    Vec2 edgeLow{0, 0};
    Vec2 edgeHigh{0, 0};
    // When set, a child that slides sideways from over the point so that its first widget stays
    // whole on the canvas, at least slideMargin from either side; the tail child stays over the
    // point, though never nearer the slid child's ends than tailInset.
    Ref<GameObject> slide;
    Ref<GameObject> tail;
    float slideMargin = 0;
    float tailInset = 0;
    // When set, the HUD whose shown buttons it keeps clear of: while what it carries would cover
    // one, it stands beside that button instead, on the side towards the canvas's middle. With a
    // sliding child, that child alone slides aside, so that the tail still points.
    Ref<GameObject> keepClear;
    // When set with keepClear, the child that, while over the point it would cover a button, turns
    // to stand beside the point at its height, on the side towards the canvas's middle, its tail
    // towards the point (a bubble beside its cat's head); its child `upright` stays upright.
    Ref<GameObject> beside;
    Ref<GameObject> upright;
    static constexpr float KeepClearGap = 14;
    // When set, an object (a title) whose shown widgets the `drop` child keeps off: while over the
    // point it would meet them, it stands as far below the point as its template has it above.
    Ref<GameObject> keepOff;
    Ref<GameObject> drop;
    MB_FIELDS(UIFollowTarget, MB_FIELD(extraPos), MB_FIELD(gameCamera), MB_FIELD(scaleAni), MB_FIELD(edgeLow),
              MB_FIELD(edgeHigh), MB_FIELD(slide), MB_FIELD(tail), MB_FIELD(slideMargin), MB_FIELD(tailInset),
              MB_FIELD(keepClear), MB_FIELD(beside), MB_FIELD(upright), MB_FIELD(keepOff), MB_FIELD(drop))

    // Follows the world point raised by extraPos, or the object, and stands there now.
    void SetTargetPos(Vec3 world);
    void SetTarget(Ref<GameObject> followed);
    // Shows (val) or hides what it carries, and starts the growth effect with scaleAni.
    void SetVisible(bool val);
    bool IsVisible() const { return mIsVisible; }
    // The growth effect: from nothing to full size.
    static Routine Show(Ref<UIFollowTarget> self);
    // The rectangle round every shown widget at or under an object, in canvas units; none when
    // nothing shows.
    static std::optional<Rect> ShownBounds(const GameObject& object);
    // Where a world point stands on the canvas, through the main camera; none without a camera.
    static std::optional<Vec2> WorldToCanvas(Vec3 world);
    // Puts the object over its target now.
    void Apply();

protected:
    // Shown again, it hides what it carries until its point is placed. It is placed at once when
    // given a point, so that a menu shown and placed stays pressable from its first frame: its
    // first frame does not hide it again.
    void OnEnable() override;
    void LateUpdate() override { Apply(); }

private:
    // Where the point stands on the canvas through gameCamera; none without a camera.
    std::optional<Vec2> ToCanvas(Vec3 world) const;
    void SlideInside(float pointX, float halfCanvasWidth);
    // Where along x the object stands at `at` so that it covers none of keepClear's buttons; the
    // beside child turns beside the point first when over it it would cover one.
    float ClearOfButtons(Vec2 at);
    std::optional<Rect> CarriedAt(Vec2 at) const;
    // The beside child over the point, as its template has it, or turned beside it on one side
    // (-1 left, 1 right).
    void StandBeside(GameObject& turned, int side);
    // Drops the drop child below the point when over it it would meet keepOff's widgets.
    void DropClearOf(Vec2 at);
    // The rectangles of keepClear's shown buttons, in canvas units.
    std::vector<Rect> ButtonsToKeepClear() const;
    // How far along x a rectangle steps beside each of them it meets, on the side towards the
    // canvas's middle, and whether it then covers none.
    struct Aside {
        float shift = 0;
        bool clear = true;
    };
    Aside StepAside(Rect mine) const;

    Vec3 targetPos{0};
    Ref<GameObject> target;
    RoutineHandle growth;
    // Where the beside child stands over the point, as first found.
    std::optional<Vec3> overPoint;
    // Where the drop child stands above the point, as first found.
    std::optional<Vec3> abovePoint;
    bool mIsVisible = false;
};

} // namespace mb
