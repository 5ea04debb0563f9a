#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;
class Touchable;

// Turns the polled pointer and touches into presses, drags and clicks on widgets, once per frame
// after the input is read. A press goes to what the hit test reaches; moving further than the drag
// threshold hands it to what takes drags (a scroll view around a button, a slider), and the
// pressed button then gets no click. The wheel scrolls the scroll view under the pointer, or
// becomes a pinch over the world.
class PointerEvents {
public:
    // Canvas units a press may wander before it becomes a drag.
    static constexpr float DragThreshold = 24;

    static void Process();
    // The pointer is over a widget that catches presses (the world should not take it).
    static bool IsPointerOverWidget();
    // The object under the pointer; null when none.
    static GameObject* HoveredObject();
    // A press of this frame or one still held began over a widget.
    static bool IsPressOnWidget();
    // The object that took the last press: keys and typed text go to it.
    static GameObject* Selected();
    static void SetSelected(GameObject* object);
    static void Reset();
};

} // namespace mb
