#include "engine/device/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cstdio>
#include <cstdlib>

namespace mb {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool hidden = false;
int width = Window::DefaultWidth;
int height = Window::DefaultHeight;

// Left alive at exit, as the application's listeners are: a listener torn down as the process ends
// still leaves the list.
Callbacks<const WindowEvent&>& EventList() {
    static Callbacks<const WindowEvent&>& events = *new Callbacks<const WindowEvent&>;
    return events;
}

void Deliver(WindowEvent event) {
    EventList().Invoke(event);
}

void Translate(const SDL_Event& e) {
    WindowEvent out;
    switch (e.type) {
    case SDL_QUIT:
        out.kind = WindowEvent::Kind::Quit;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
            out.kind = WindowEvent::Kind::Minimized;
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
            out.kind = WindowEvent::Kind::Restored;
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            out.kind = WindowEvent::Kind::FocusGained;
        else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            out.kind = WindowEvent::Kind::Resized;
            width = out.width = e.window.data1;
            height = out.height = e.window.data2;
        } else
            return;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) return;
        out.kind =
            e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::PointerDown : WindowEvent::Kind::PointerUp;
        out.x = float(e.button.x);
        out.y = float(height - e.button.y);
        out.button = e.button.button;
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        out.kind = WindowEvent::Kind::PointerMove;
        out.x = float(e.motion.x);
        out.y = float(height - e.motion.y);
        break;
    case SDL_MOUSEWHEEL:
        out.kind = WindowEvent::Kind::Wheel;
        out.wheel = e.wheel.preciseY;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.kind = e.type == SDL_KEYDOWN ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp;
        out.key = int(e.key.keysym.sym);
        break;
    case SDL_TEXTINPUT:
        out.kind = WindowEvent::Kind::TextInput;
        out.text = e.text.text;
        break;
    case SDL_TEXTEDITING:
        out.kind = WindowEvent::Kind::TextEditing;
        out.text = e.edit.text;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        out.kind = e.type == SDL_FINGERDOWN ? WindowEvent::Kind::TouchDown
                   : e.type == SDL_FINGERUP ? WindowEvent::Kind::TouchUp
                                            : WindowEvent::Kind::TouchMove;
        out.x = e.tfinger.x * float(width);
        out.y = (1.0f - e.tfinger.y) * float(height);
        out.finger = e.tfinger.fingerId;
        break;
    default:
        return;
    }
    Deliver(std::move(out));
}

} // namespace

namespace {

constexpr int MinimumGlesMajor = 3;

// The side of a hidden window's own picture, which nothing draws into.
constexpr int HiddenSide = 16;

// With no display at all, SDL's off-screen driver still gives an OpenGL ES context through EGL.
void PickVideoDriver() {
    bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!hasDisplay && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // EGL on X11 too, so that the same GL library serves every driver.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
}

// The context's version string starts "OpenGL ES 3.2 Mesa ..." when it is what the game needs.
bool IsGles3(std::string& version) {
    const char* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    version = text ? text : "none";
    int major = 0;
    return text && std::sscanf(text, "OpenGL ES %d", &major) == 1 && major >= MinimumGlesMajor;
}

// Where the display named cannot be reached, or none is named, SDL falls back to a driver that shows
// nothing, and a game there would play on unseen until killed: a window meant to be seen is refused on
// it unless that driver was asked for.
bool CanBeSeen(Uint32 flags, std::string& error) {
    if ((flags & SDL_WINDOW_HIDDEN) || std::getenv("SDL_VIDEODRIVER")) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return true;
    const char* display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : std::getenv("WAYLAND_DISPLAY");
    error = display ? std::string("no display: cannot reach ") + display
                    : std::string("no display: neither DISPLAY nor WAYLAND_DISPLAY names one");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
}

bool CreateWindowAndContext(int w, int h, const std::string& title, Uint32 flags, std::string& error) {
    PickVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    if (!CanBeSeen(flags, error)) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_OPENGL | flags);
    if (!window) {
        error = std::string("No OpenGL ES 3 window: ") + SDL_GetError();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    std::string version;
    if (!context || !IsGles3(version)) {
        error = context ? "No OpenGL ES 3: the driver offers " + version
                        : std::string("No OpenGL ES 3: ") + SDL_GetError();
        Window::Close();
        return false;
    }
    width = w;
    height = h;
    return true;
}

} // namespace

bool Window::Open(int w, int h, const std::string& title, std::string& error) {
    if (!CreateWindowAndContext(w, h, title, SDL_WINDOW_RESIZABLE, error)) return false;
    hidden = false;
    SDL_GL_SetSwapInterval(1);
    return true;
}

bool Window::OpenHidden(std::string& error) {
    // Nothing is drawn into a hidden window's own picture or shown from it, so it is kept tiny: at
    // the screen's size its colour and depth held 17 MB at 1080 x 1920 that no frame used.
    if (!CreateWindowAndContext(HiddenSide, HiddenSide, "Mossbrook", SDL_WINDOW_HIDDEN, error)) return false;
    hidden = true;
    return true;
}

bool Window::HasContext() {
    return context != nullptr;
}

bool Window::IsHidden() {
    return hidden;
}

bool Window::IsOpen() {
    return window != nullptr;
}

void Window::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Translate(e);
}

void Window::WaitEvents(int timeoutMs) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeoutMs)) Translate(e);
    PollEvents();
}

void Window::Present() {
    if (window && !hidden) SDL_GL_SwapWindow(window);
}

void Window::PresentColor(float red, float green, float blue) {
    if (!window || hidden) return;
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
}

void Window::Close() {
    if (context) ContextClosing().Invoke();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
}

int Window::Width() {
    return width;
}
int Window::Height() {
    return height;
}
Callbacks<const WindowEvent&>& Window::Events() {
    return EventList();
}
Callbacks<>& Window::ContextClosing() {
    static Callbacks<>& closing = *new Callbacks<>;
    return closing;
}

} // namespace mb
