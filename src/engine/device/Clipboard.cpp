/*
 * Copies text to and from the desktop clipboard through SDL, or a string held in the process when
 * headless or before SDL's video is started.
 */
#include "engine/device/Clipboard.h"

#include "engine/device/Application.h"

#include <SDL.h>

namespace mb {
namespace {

std::string& Kept() {
    static std::string text;
    return text;
}

bool DesktopClipboard() {
    return !Application::IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

void Clipboard::Set(std::string_view text) {
    Kept() = std::string(text);
    // The kept copy is set in both cases, but Get reads it only without a desktop clipboard.
    if (DesktopClipboard()) SDL_SetClipboardText(Kept().c_str());
}

std::string Clipboard::Get() {
    if (!DesktopClipboard()) return Kept();
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

} // namespace mb
