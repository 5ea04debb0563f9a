#pragma once
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace mb {

struct WindowEvent;

// One finger on the screen, as the polled input reports it.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    long long fingerId = 0;
    Vec2 position{0};      // pixels from the bottom left
    Vec2 deltaPosition{0}; // since the previous frame
    Phase phase = Phase::Began;
};

// The state of pointer, touches and keys for this frame, read by polling. The window's events are
// queued as they come and applied once at the start of each frame; a press released within the same
// frame is kept down for that frame and let up in the next, so no press is ever missed.
class Input {
public:
    static constexpr int LeftButton = 0;
    static constexpr int BackKey = 27; // Escape on the desktop
    static constexpr int EnterKey = 13;
    static constexpr int BackspaceKey = 8;

    // Pixels from the window's bottom left.
    static Vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static float mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);

    static bool GetKey(int key);
    static bool GetKeyDown(int key);
    static bool GetKeyUp(int key);
    // The back key went down this frame.
    static bool BackDown() { return GetKeyDown(BackKey); }
    // Anything held: a key, a button or a finger.
    static bool anyKey();
    // Anything went down this frame.
    static bool anyKeyDown();
    // Text typed this frame.
    static const std::string& inputString();
    // What the input method is composing and has not committed yet (an unfinished syllable).
    static const std::string& compositionString();

    // Queues a window event; the window and the play driver deliver every one here.
    static void Feed(const WindowEvent& event);
    // Applies the queued events; the widgets' input system runs it first in every frame.
    static void BeginFrame();
    // Over no scroll view the wheel becomes a two-finger pinch of this frame: two touches moving
    // apart (positive amount) or together around the pointer.
    static void AddWheelPinch(float amount);
    static void Reset();
};

} // namespace mb
