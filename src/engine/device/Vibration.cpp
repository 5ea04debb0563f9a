/*
 * Rumbles the first game controller SDL can open, and does nothing when headless or before SDL's
 * controller subsystem is started.
 */
#include "engine/device/Vibration.h"

#include "engine/device/Application.h"

#include <SDL.h>

namespace mb {
namespace {

constexpr Uint16 FullStrength = 0xFFFF;

SDL_GameController* FirstController() {
    static SDL_GameController* controller = nullptr;
    // The opened controller is kept between calls and looked for again once detached.
    if (controller && SDL_GameControllerGetAttached(controller)) return controller;
    controller = nullptr;
    for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i)
        if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
    return controller;
}

} // namespace

void Vibration::Vibrate(int milliseconds) {
    if (Application::IsHeadless() || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    // Negative times become 0 before the cast, which would turn -1 into 4294967295 milliseconds.
    if (SDL_GameController* controller = FirstController())
        SDL_GameControllerRumble(controller, FullStrength, FullStrength, Uint32(std::max(milliseconds, 0)));
}

} // namespace mb
