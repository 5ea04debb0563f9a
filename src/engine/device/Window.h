#pragma once
#include "engine/core/Callbacks.h"

#include <string>

namespace mb {

// What the window tells the game, in its own words.
struct WindowEvent {
    enum class Kind {
        Quit,
        Minimized,
        Restored,
        Resized,
        PointerDown,
        PointerUp,
        PointerMove,
        Wheel,
        KeyDown,
        KeyUp,
        TextInput,
        // The input method's text not yet committed; empty when it is done or cancelled.
        TextEditing,
        TouchDown,
        TouchUp,
        TouchMove,
        // The window came to the front again without having been minimised.
        FocusGained
    } kind = Kind::Quit;
    // Pointer and touch positions are in pixels from the window's bottom left.
    float x = 0, y = 0;
    float wheel = 0;
    int button = 0;
    int width = 0, height = 0;
    // SDL key code for keys; 27 is Escape, the back key.
    int key = 0;
    long long finger = 0;
    std::string text;
};

// The desktop window with an OpenGL ES 3 context. Portrait at first; resizable.
class Window {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    // Opens the window; on failure says why in error and returns false.
    static bool Open(int width, int height, const std::string& title, std::string& error);
    // Opens a hidden window whose context draws only into off-screen targets: the play driver and
    // the tools draw with it. With no display it uses SDL's off-screen video driver.
    static bool OpenHidden(std::string& error);
    // A window or hidden context is open and current.
    static bool HasContext();
    static bool IsHidden();
    static bool IsOpen();
    // Delivers every pending event to Events().
    static void PollEvents();
    // Sleeps until an event comes or the time is up, then handles what came: for a minimised window.
    static void WaitEvents(int timeoutMs);
    static void Present();
    // Shows one plain frame of that colour: the window is on screen at once, before anything is loaded.
    static void PresentColor(float red, float green, float blue);
    static void Close();
    static int Width();
    static int Height();
    static Callbacks<const WindowEvent&>& Events();
    // Told just before the GL context goes, so that GL objects are let go while it is current.
    static Callbacks<>& ContextClosing();
};

} // namespace mb
