/*
 * Keeps one Pointer record per mouse press or finger, from press to release, and turns its path
 * into calls on Touchables. Each frame Process feeds the mouse, then the touches, through Track,
 * which runs Press, Move and Release in that order; the wheel comes last. A press starts on what
 * HitTest finds, and Move may hand it to a drag taker further up the object tree. The selected
 * object is shared by all pointers, so the latest press decides it.
 */
#include "engine/widgets/PointerEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Touchable.h"
#include "engine/widgets/WidgetTree.h"

#include <map>

namespace mb {
namespace {

// Negative, so it can't meet a finger's id in the shared map; Process skips touches with negative
// ids.
constexpr long long MousePointer = -1000;

struct Pointer {
    Ref<Touchable> pressed;
    Ref<Touchable> dragged;
    Vec2 start{0};
    Vec2 last{0};
    bool dragging = false;
    bool onWidget = false;
};

struct State {
    std::map<long long, Pointer> pointers;
    Ref<GameObject> selected;
} state;

const bool hooks = [] {
    Engine::AddSystem(Engine::Phase::Input, "widgets", [] {
        Canvas::SetScreen(Graphics::ScreenWidth(), Graphics::ScreenHeight());
        Input::BeginFrame();
        PointerEvents::Process();
    });
    Engine::OnReset([] { PointerEvents::Reset(); });
    return true;
}();

// The touchable that takes a drag starting at from, in the direction given: itself when it takes
// drags, else the nearest one above that does (a scroll view around a row's button).
Touchable* DragTaker(Touchable* from, Vec2 direction) {
    for (GameObject* at = from ? &from->gameObject() : nullptr; at; at = at->parent())
        for (Touchable* t : at->GetComponents<Touchable>())
            if (t->enabled() && t->TakesDrag(direction)) return t;
    return nullptr;
}

void Press(Pointer& p, Vec2 point) {
    p = Pointer{};
    p.start = p.last = point;
    Touchable* hit = WidgetTree::HitTest(point);
    // Kept apart from the hit, because the topmost object may have no touchable to press and must
    // still count for IsPressOnWidget. It is read before OnPress, whose handler may change the
    // screen.
    p.onWidget = WidgetTree::TopmostAt(point) != nullptr;
    if (!hit) {
        state.selected = nullptr;
        return;
    }
    p.pressed = hit;
    state.selected = &hit->gameObject();
    hit->OnPress(true, point);
}

void Move(Pointer& p, Vec2 point) {
    Vec2 delta = point - p.last;
    p.last = point;
    if (!p.dragging) {
        // Measured from the start of the press, not from the last move, so slow steps add up:
        // three moves of 10 units the same way make 30 and pass the threshold of 24.
        if (math::Distance(point, p.start) < PointerEvents::DragThreshold) return;
        Touchable* pressed = p.pressed.TryGet();
        Touchable* taker = DragTaker(pressed, point - p.start);
        // The press stays as it is, and the next move asks again with the direction from the
        // start, so a drag can still begin later.
        if (!taker) return;
        p.dragging = true;
        p.dragged = taker;
        // The press turns into a drag: the button under it lets go without a click.
        if (pressed && pressed != taker) {
            pressed->OnPress(false, point);
            p.pressed = nullptr;
        }
        taker->OnDragStart(p.start);
        // The first drag step covers the whole way since the press. With moves to 10 and then 30
        // units, the taker gets 30, not 20, and its content catches up with the pointer.
        delta = point - p.start;
    }
    if (Touchable* dragged = p.dragged.TryGet()) dragged->OnDrag(delta);
}

void Release(Pointer& p, Vec2 point) {
    if (Touchable* dragged = p.dragged.TryGet()) dragged->OnDragEnd();
    Touchable* pressed = p.pressed.TryGet();
    // A touchable that was both pressed and dragged is let go in the other branch, without a
    // click.
    if (pressed && !(p.dragging && p.dragged.TryGet() == pressed)) {
        pressed->OnPress(false, point);
        // A click needs the release over what was pressed.
        Touchable* under = WidgetTree::HitTest(point);
        // Tested after OnPress(false), whose handler may have disabled the touchable.
        if (under == pressed && pressed->isActiveAndEnabled()) pressed->OnClick(point);
    } else if (pressed) {
        pressed->OnPress(false, point);
    }
    p = Pointer{};
}

void Track(long long id, bool down, bool held, bool up, Vec2 pixels) {
    Vec2 point = Canvas::ScreenToCanvas(pixels);
    if (down) Press(state.pointers[id], point);
    auto it = state.pointers.find(id);
    // A pointer whose press was not seen, or was dropped by Reset, is ignored until it goes down
    // again.
    if (it == state.pointers.end()) return;
    if (held || up) Move(it->second, point);
    if (up) {
        Release(it->second, point);
        state.pointers.erase(it);
    }
}

void Wheel() {
    float amount = Input::mouseScrollDelta();
    if (amount == 0) return;
    Vec2 point = Canvas::ScreenToCanvas(Input::mousePosition());
    // Climbs from the topmost object until a touchable accepts the amount; if none does, even over
    // a widget, it becomes a pinch.
    for (GameObject* at = WidgetTree::TopmostAt(point); at; at = at->parent())
        for (Touchable* t : at->GetComponents<Touchable>())
            if (t->enabled() && t->OnScroll(amount)) return;
    Input::AddWheelPinch(amount);
}

} // namespace

void PointerEvents::Process() {
    Track(MousePointer, Input::GetMouseButtonDown(Input::LeftButton),
          Input::GetMouseButton(Input::LeftButton), Input::GetMouseButtonUp(Input::LeftButton),
          Input::mousePosition());
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId < 0) continue;
        Track(t.fingerId, t.phase == Touch::Phase::Began,
              t.phase == Touch::Phase::Moved || t.phase == Touch::Phase::Stationary,
              t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled, t.position);
    }
    Wheel();
}

bool PointerEvents::IsPointerOverWidget() {
    return HoveredObject() != nullptr;
}

GameObject* PointerEvents::HoveredObject() {
    return WidgetTree::TopmostAt(Canvas::ScreenToCanvas(Input::mousePosition()));
}

// Track erases a pointer on release, so once Process has run, a press that ended this frame no
// longer counts.
bool PointerEvents::IsPressOnWidget() {
    for (auto& [id, p] : state.pointers)
        if (p.onWidget) return true;
    return false;
}

GameObject* PointerEvents::Selected() {
    return state.selected.TryGet();
}

void PointerEvents::SetSelected(GameObject* object) {
    state.selected = object;
}

void PointerEvents::Reset() {
    state = State{};
}

} // namespace mb
