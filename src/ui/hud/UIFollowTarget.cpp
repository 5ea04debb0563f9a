/*
 * Keeps a HUD object over a point of the world. SetTarget and SetTargetPos store the point and
 * call Apply, which turns it into canvas coordinates with the origin in the middle, shows or hides
 * the children, holds the object within its edges and moves it clear of other widgets. An object
 * with a sliding body moves that body aside; one without steps aside whole. Positions at rest are
 * remembered on first use, so repeated calls start from the same layout.
 */
#include "ui/hud/UIFollowTarget.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mb {
namespace {

const RegisterComponent<UIFollowTarget> registration("UIFollowTarget");

// Rectangles that merely touch do not overlap: 0 to 10 and 10 to 20 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

} // namespace

// Joins the bounds of the object's widgets. No widgets gives nullopt, so callers can tell nothing
// shown from an empty rectangle at the origin.
std::optional<Rect> UIFollowTarget::ShownBounds(const GameObject& object) {
    std::optional<Rect> all;
    for (const Widget* widget : object.GetComponentsInChildren<Widget>()) {
        const Rect r = widget->WorldBounds();
        if (!all) {
            all = r;
            continue;
        }
        const float x0 = std::min(all->x, r.x), y0 = std::min(all->y, r.y);
        // Rect keeps a size and not a far corner, hence the subtraction: spans 0 to 10 and 5 to 30
        // join to x 0, width 30.
        all = Rect{x0, y0, std::max(all->xMax(), r.xMax()) - x0, std::max(all->yMax(), r.yMax()) - y0};
    }
    return all;
}

void UIFollowTarget::OnEnable() {
    if (!gameCamera) gameCamera = Ref<Camera>(Camera::main());
    // Hidden until Apply has found the point on the screen, so it does not flash at its old
    // position.
    SetVisible(false);
}

void UIFollowTarget::SetTargetPos(Vec3 world) {
    // Without this reset Apply would overwrite the fixed point with the followed object's
    // position. Apply adds extraPos for followed objects only, so it is added here.
    target.Reset();
    targetPos = world + extraPos;
    Apply();
}

// An empty target leaves the last point in force.
void UIFollowTarget::SetTarget(Ref<GameObject> followed) {
    target = followed;
    Apply();
}

std::optional<Vec2> UIFollowTarget::WorldToCanvas(Vec3 world) {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vec3 viewport = camera->WorldToViewportPoint(world);
    const Vec2 size = Canvas::Size();
    // The viewport runs from 0 to 1, so 0.75 across a canvas 1000 wide lands at x 250.
    return Vec2{(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y};
}

std::optional<Vec2> UIFollowTarget::ToCanvas(Vec3 world) const {
    Camera* camera = gameCamera.TryGet();
    if (!camera) return WorldToCanvas(world);
    const Vec3 viewport = camera->WorldToViewportPoint(world);
    const Vec2 size = Canvas::Size();
    return Vec2{(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y};
}

// Switches the children and leaves this object active, so that it can go on following and come
// back. Each call restarts the growth, which is why Apply calls it on a change alone.
void UIFollowTarget::SetVisible(bool val) {
    mIsVisible = val;
    if (scaleAni) {
        StopCoroutine(growth);
        if (gameObject().activeInHierarchy())
            growth = StartCoroutine(Show(Ref<UIFollowTarget>(this)), "UIFollowTarget.Show");
    }
    for (const auto& child : gameObject().Children())
        child->SetActive(val);
}

Routine UIFollowTarget::Show(Ref<UIFollowTarget> self) {
    if (!self) co_return;
    const Vec3 full(1);
    self->gameObject().SetLocalScale(Vec3(0));
    // MoveTowards ends exactly on its target, so the exact comparison does finish. The Ref is
    // tested again after each frame's wait, as the component may have been destroyed.
    while (self && self->gameObject().localScale() != full) {
        GameObject& object = self->gameObject();
        object.SetLocalScale(math::MoveTowards(object.localScale(), full, GrowthRate * Time::deltaTime()));
        co_await WaitFrame{};
    }
    if (self) self->gameObject().SetLocalScale(full);
}

void UIFollowTarget::Apply() {
    if (GameObject* followed = target.TryGet()) targetPos = followed->position() + extraPos;
    std::optional<Vec2> onCanvas = ToCanvas(targetPos);
    // With no camera to say where the point is, what it carries shows where it was put.
    if (!onCanvas) {
        if (!mIsVisible) SetVisible(true);
        return;
    }
    // On the screen means strictly inside it; a point on the very edge is off.
    const Vec2 half = Canvas::Size() * 0.5f;
    const bool on = std::abs(onCanvas->x) < half.x && std::abs(onCanvas->y) < half.y;
    if (on != mIsVisible) SetVisible(on);
    if (!mIsVisible) return;
    Vec2 at = *onCanvas;
    if (edgeLow != Vec2{0, 0} || edgeHigh != Vec2{0, 0}) {
        // With a half width of 500 and edges of 50 and 80, x is held between -450 and 420. The max
        // keeps the upper bound from falling below the lower one, for which std::clamp is
        // undefined.
        at.x = std::clamp(at.x, -half.x + edgeLow.x, std::max(half.x - edgeHigh.x, -half.x + edgeLow.x));
        at.y = std::clamp(at.y, -half.y + edgeLow.y, std::max(half.y - edgeHigh.y, -half.y + edgeLow.y));
    }
    // Comes before the step aside, because dropping changes the bounds that step measures.
    DropClearOf(at);
    // What slides keeps clear of the buttons by sliding; the rest steps aside whole.
    if (!slide) at.x = ClearOfButtons(at);
    const Vec3 now = gameObject().position();
    gameObject().SetPosition({at.x, at.y, now.z});
    // Has to follow SetPosition, since it measures the body where it now stands.
    SlideInside(at.x, half.x);
}

// Answers where the shown widgets would be with the object at the given point, without moving it.
std::optional<Rect> UIFollowTarget::CarriedAt(Vec2 at) const {
    std::optional<Rect> carried = ShownBounds(gameObject());
    if (!carried) return std::nullopt;
    const Vec3 now = gameObject().position();
    carried->x += at.x - now.x;
    carried->y += at.y - now.y;
    return carried;
}

// Measures the upright layout first and returns if it is clear. Otherwise the carried part turns
// to the side facing the canvas's middle, and since that changes its bounds, the step is measured
// afresh.
float UIFollowTarget::ClearOfButtons(Vec2 at) {
    GameObject* turned = beside.TryGet();
    if (turned) StandBeside(*turned, 0);
    std::optional<Rect> mine = CarriedAt(at);
    if (!mine) return at.x;
    const Aside over = StepAside(*mine);
    if (!turned || over.shift == 0) return at.x + over.shift;
    StandBeside(*turned, at.x >= 0 ? -1 : 1);
    mine = CarriedAt(at);
    return mine ? at.x + StepAside(*mine).shift : at.x;
}

// Side -1 is left, 1 is right and 0 is the remembered rest. From a rest at 0, 120, side -1 gives x
// -120 and a turn of 90; the upright part is turned back by as much to stay level.
void UIFollowTarget::StandBeside(GameObject& turned, int side) {
    if (!overPoint) overPoint = turned.localPosition();
    // A quarter turn brings the tail under it round to the point's side.
    constexpr float QuarterTurn = 90;
    const float reach = std::hypot(overPoint->x, overPoint->y);
    const float turn = side == 0 ? 0 : -QuarterTurn * float(side);
    turned.SetLocalPosition(side == 0 ? *overPoint : Vec3{reach * float(side), 0, overPoint->z});
    turned.SetLocalEulerAngles({0, 0, turn});
    if (GameObject* kept = upright.TryGet()) kept->SetLocalEulerAngles({0, 0, -turn});
}

void UIFollowTarget::DropClearOf(Vec2 at) {
    GameObject* dropped = drop.TryGet();
    if (!dropped) return;
    if (!abovePoint) abovePoint = dropped->localPosition();
    // Back to rest before measuring, or a part already dropped would look clear and jump up again
    // on the next call.
    dropped->SetLocalPosition(*abovePoint);
    const GameObject* kept = keepOff.TryGet();
    if (!kept || !kept->activeInHierarchy()) return;
    const std::optional<Rect> off = ShownBounds(*kept);
    const std::optional<Rect> mine = CarriedAt(at);
    if (off && mine && Overlap(*mine, *off))
        dropped->SetLocalPosition({abovePoint->x, -abovePoint->y, abovePoint->z});
}

std::vector<Rect> UIFollowTarget::ButtonsToKeepClear() const {
    std::vector<Rect> buttons;
    const GameObject* hud = keepClear.TryGet();
    if (!hud || !hud->activeInHierarchy()) return buttons;
    for (const Button* button : hud->GetComponentsInChildren<Button>())
        if (std::optional<Rect> shown = ShownBounds(button->gameObject())) buttons.push_back(*shown);
    return buttons;
}

// Buttons in the right half push to the left, the others to the right. For a span of 350 to 450
// over a button at 300 to 400 the shift is -150 less the gap. The passes are limited because two
// buttons could push it back and forth without end; clear tells whether it got free.
UIFollowTarget::Aside UIFollowTarget::StepAside(Rect mine) const {
    const std::vector<Rect> buttons = ButtonsToKeepClear();
    float moved = 0;
    // A step beside one button may meet another; as many steps as buttons settle it.
    for (size_t step = 0; step < buttons.size(); ++step) {
        bool stepped = false;
        for (const Rect& shown : buttons) {
            if (!Overlap(mine, shown)) continue;
            const bool toTheLeft = shown.center().x >= 0;
            const float shift =
                toTheLeft ? shown.x - KeepClearGap - mine.xMax() : shown.xMax() + KeepClearGap - mine.x;
            mine.x += shift;
            moved += shift;
            stepped = true;
        }
        if (!stepped) return {moved, true};
    }
    for (const Rect& shown : buttons)
        if (Overlap(mine, shown)) return {moved, false};
    return {moved, true};
}

void UIFollowTarget::SlideInside(float pointX, float halfCanvasWidth) {
    GameObject* body = slide.TryGet();
    if (!body) return;
    const Widget* widget = body->GetComponentInChildren<Widget>(true);
    const float halfWidth = widget ? widget->width * 0.5f : 0;
    // On a canvas too narrow for it, it stands in the middle.
    const float room = std::max(halfCanvasWidth - slideMargin - halfWidth, 0.0f);
    float shift = std::clamp(pointX, -room, room) - pointX;
    const Vec3 bodyAt = body->localPosition();
    if (keepClear)
        if (std::optional<Rect> shown = ShownBounds(*body)) {
            // Beside the buttons it would cover, when that leaves it whole on the canvas and clear.
            Rect mine = *shown;
            // The measured bounds include the body's present offset, so that is taken out before
            // the new shift is added.
            mine.x += shift - bodyAt.x;
            const Aside aside = StepAside(mine);
            if (aside.clear && std::abs(pointX + shift + aside.shift) <= room) shift += aside.shift;
        }
    body->SetLocalPosition({shift, bodyAt.y, bodyAt.z});
    if (GameObject* pointer = tail.TryGet()) {
        // The point is at local x 0, and the tail stays as near to it as the body allows. With a
        // shift of -100 and a reach of 80 the tail stops at -20.
        const float reach = std::max(halfWidth - tailInset, 0.0f);
        const Vec3 tailAt = pointer->localPosition();
        pointer->SetLocalPosition({std::clamp(0.0f, shift - reach, shift + reach), tailAt.y, tailAt.z});
    }
}

} // namespace mb
