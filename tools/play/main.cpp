// mossbrook-play: plays a script against the whole game with no window (see docs/play.md).
#include "PlayDriver.h"
#include "app/QuietTerminal.h"

#include "engine/core/Content.h"
#include "engine/device/TemporaryFolder.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

using namespace mb;

namespace {

bool ParseSize(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

// A folder beside this program: the build's own, never the source tree or a name shared in /tmp.
std::string BesideProgram(const char* name) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(name) : (self.parent_path() / name).string();
}

} // namespace

int main(int argc, char** argv) {
    // Ctrl+C and SIGTERM end the run, the window library's handlers notwithstanding, and take the
    // run's temporary folders with it.
    TemporaryFolder::EndOnSignal();
    CLI::App app{"Plays a script against the whole game with no window."};
    PlayDriver::Settings settings;
    std::string size = "540x960", script;
    settings.game.dataDir.clear();
    app.add_option("--data-dir", settings.game.dataDir, "Data folder (default: a fresh temporary one)");
    app.add_option("--seed", settings.game.seed, "Seed of the random generator");
    app.add_option("--date", settings.date, "Starting date and time, UTC");
    app.add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT");
    app.add_flag("--tester", settings.game.tester, "Allow the tester panel");
    app.add_option("--server", settings.game.server, "Address of a game server (default: the built-in one)");
    app.add_option("--out", settings.outDir,
                   "Folder for the pictures a script saves (default: play-pictures beside this program)");
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Also print the engine's and the platform layer's information lines");
    app.add_option("script", script, "Script file, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);
    QuietTerminal::Apply(verbose);
    if (!ParseSize(size, settings.width, settings.height)) {
        std::fprintf(stderr, "mossbrook-play: --size takes WIDTHxHEIGHT\n");
        return 2;
    }
    if (!DateTime::ParseIso(settings.date)) {
        std::fprintf(stderr, "mossbrook-play: --date takes 2027-01-31T12:00:00Z\n");
        return 2;
    }
    if (settings.outDir.empty()) settings.outDir = BesideProgram("play-pictures");
    // Without a folder named, the run plays in one of its own, gone when the run ends.
    std::optional<TemporaryFolder> fresh;
    if (settings.game.dataDir.empty()) {
        fresh.emplace("mossbrook-play");
        if (fresh->Path().empty()) {
            std::fprintf(stderr, "mossbrook-play: cannot make a temporary data folder\n");
            return 2;
        }
        settings.game.dataDir = fresh->Path();
    }
    // A script's saved photos stay in its data folder, never among the player's own pictures.
    setenv("XDG_PICTURES_DIR", (std::filesystem::path(settings.game.dataDir) / "pictures").c_str(), 1);
    std::ostringstream text;
    if (script == "-") {
        text << std::cin.rdbuf();
    } else {
        auto file = Content::ReadFile(script);
        if (!file) {
            std::fprintf(stderr, "mossbrook-play: cannot read %s\n", script.c_str());
            return 2;
        }
        text << *file;
    }
    PlayDriver driver(settings);
    return driver.Run(text.str(),
                      script == "-" ? "stdin" : std::filesystem::path(script).filename().string());
}
