#include "app/QuietTerminal.h"

#include "engine/core/Log.h"

#include <dlfcn.h>

namespace mb {
namespace {

// The sound library's error handler, as it calls one; these lines are dropped.
void Silent(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(ErrorHandler);

// The sound system's library is loaded by the window's sound layer only when it opens a device; it is
// loaded here first, once, so that its complaints go to a handler that drops them. Without the
// library there is nothing to quiet.
void QuietSoundSystem() {
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(Silent);
}

} // namespace

void QuietTerminal::Apply(bool verbose) {
    if (verbose) return;
    Log::SetSink([](std::string_view) {});
    QuietSoundSystem();
}

} // namespace mb
