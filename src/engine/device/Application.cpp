#include "engine/device/Application.h"

#include "engine/core/Engine.h"

namespace mb {
namespace {

bool focused = true;
bool quitRequested = false;
bool headless = false;

// Left alive at exit: a listener torn down as the process ends (a tool's teardown at exit) still
// leaves the list, whichever of the two the system destroys first.
Callbacks<bool>& Listeners() {
    static Callbacks<bool>& listeners = *new Callbacks<bool>;
    return listeners;
}

const bool resetHook = (Engine::OnReset([] { Application::Reset(); }), true);

} // namespace

bool Application::HasFocus() {
    return focused;
}

void Application::SetFocus(bool value) {
    (void)resetHook;
    if (value == focused) return;
    focused = value;
    Listeners().Invoke(value);
}

Callbacks<bool>& Application::FocusChanged() {
    return Listeners();
}

void Application::Quit() {
    quitRequested = true;
}

bool Application::QuitRequested() {
    return quitRequested;
}

bool Application::IsHeadless() {
    return headless;
}

void Application::SetHeadless(bool value) {
    headless = value;
}

// Headlessness is how the process was started, so it outlives a restart of the game.
void Application::Reset() {
    focused = true;
    quitRequested = false;
    Listeners().Clear();
}

} // namespace mb
