// The shipped program: parses the options, opens the window and runs the game until it closes.
#include "app/Game.h"
#include "app/QuietTerminal.h"
#include "app/WindowLoop.h"
#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"
#include "engine/widgets/Fonts.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

using namespace mb;

namespace {

constexpr int ExitFolderTaken = 3;
// A minimised game wakes this often to hear a signal.
constexpr int MinimisedWaitMs = 100;
// The ground of the intro scene, which the first frame shows.
constexpr Color IntroGround{1.0f, 0.973f, 0.91f, 1.0f};

// SIGTERM and SIGINT close the game as the window's close button does: the loop ends and the game
// saves before it goes.
volatile std::sig_atomic_t signalled = 0;
void OnSignal(int) {
    signalled = 1;
}

int RunWindowed(const GameOptions& options) {
    // Heard from the start: a signal while the game boots closes it once the boot is done.
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    std::string error;
    // A second game on the same folder says so before any window opens.
    if (!Game::Claim(options, error)) {
        std::fprintf(stderr, "mossbrook: %s\n", error.c_str());
        return ExitFolderTaken;
    }
    // The faces are found while the window opens.
    Fonts::PrepareInBackground();
    if (!Window::Open(Window::DefaultWidth, Window::DefaultHeight, "Mossbrook", error)) {
        std::fprintf(stderr, "mossbrook: %s\n", error.c_str());
        return 1;
    }
    // The intro's ground shows at once, while the game boots behind it.
    Window::PresentColor(IntroGround.r, IntroGround.g, IntroGround.b);
    bool quit = false, minimized = false;
    Window::Events().Add([&](const WindowEvent& e) {
        if (e.kind == WindowEvent::Kind::Quit) quit = true;
        if (e.kind == WindowEvent::Kind::Minimized) minimized = true;
        if (e.kind == WindowEvent::Kind::Restored) minimized = false;
        if (e.kind == WindowEvent::Kind::Minimized || e.kind == WindowEvent::Kind::Restored)
            Application::SetFocus(!minimized);
    });
    if (!Game::Boot(options)) {
        Window::Close();
        return ExitFolderTaken;
    }
    WindowLoop loop;
    loop.hear = [&] {
        // While minimised the game sleeps between events and draws nothing.
        if (minimized)
            Window::WaitEvents(MinimisedWaitMs);
        else
            Window::PollEvents();
    };
    loop.closeAsked = [&] { return quit || signalled || Application::QuitRequested(); };
    loop.minimized = [&] { return minimized; };
    loop.now = [] { return Clock::Current().RealtimeSeconds(); };
    loop.frame = [](double realDelta) {
        Game::Frame(realDelta, true);
        Window::Present();
    };
    loop.Run();
    Game::Close();
    Window::Close();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Mossbrook: a cosy forest town of cats."};
    GameOptions options;
    bool version = false;
    app.add_flag("--version", version, "Print the version and exit");
    app.add_option("--data-dir", options.dataDir, "Folder for the saved town and settings");
    app.add_option("--server", options.server, "Address of a game server (default: the built-in one)");
    app.add_flag("--tester", options.tester, "Allow the tester panel");
    bool verbose = false;
    app.add_flag("--verbose", verbose,
                 "Also print the engine's information lines and the sound system's own");
    CLI11_PARSE(app, argc, argv);
    QuietTerminal::Apply(verbose);
    if (version) {
        std::printf("mossbrook %s\n", MB_VERSION);
        return 0;
    }
    return RunWindowed(options);
}
