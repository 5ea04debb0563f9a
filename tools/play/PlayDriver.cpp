/*
 * Plays a script against the game line by line: Run boots the game, cuts each line into words,
 * hands it to the command registered under its first word, and stops at the first failure or
 * recorded fault. Commands move game time through Advance and RunUntil, which step the virtual
 * clock and then run a frame. Boot has to come before either, since it creates the clock.
 */
#include "PlayDriver.h"

#include "PlayTiming.h"
#include "app/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Canvas.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace mb {
namespace {

// Built on first use, because the Registration objects in other source files call Register during
// static initialisation, in an order C++ leaves open between files.
std::map<std::string, PlayDriver::Command>& Commands() {
    static std::map<std::string, PlayDriver::Command> commands;
    return commands;
}

// Words split on blanks; double quotes keep blanks inside one word and are kept in it.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if ((c == ' ' || c == '\t') && !quoted) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
            continue;
        }
        word += c;
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// A # inside quotes is kept as text: text:"#1" 10 # wait is cut at the second #.
std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

// Fails unless the number uses up the whole text. For "1.5" read as an int, parsing stops at the
// dot and the result is false, yet out already holds 1, so use out only on true.
template <class Number>
bool ReadWhole(const std::string& text, Number& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

PlayDriver::PlayDriver(Settings settings) : settings_(std::move(settings)) {}

bool PlayDriver::ReadNumber(const std::string& text, float& out) {
    return ReadWhole(text, out);
}
bool PlayDriver::ReadNumber(const std::string& text, double& out) {
    return ReadWhole(text, out);
}
bool PlayDriver::ReadNumber(const std::string& text, int& out) {
    return ReadWhole(text, out);
}
bool PlayDriver::ReadNumber(const std::string& text, size_t& out) {
    return ReadWhole(text, out);
}

std::string PlayDriver::OutputPath(const std::string& file) const {
    std::filesystem::path path(file);
    if (path.is_relative() && !settings_.outDir.empty())
        path = std::filesystem::path(settings_.outDir) / path;
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    return path.string();
}

PlayDriver::~PlayDriver() {
    Shutdown();
}

void PlayDriver::Register(std::string verb, Command command) {
    Commands()[std::move(verb)] = std::move(command);
}

void PlayDriver::Boot(const std::string& firstScene) {
    auto start = DateTime::ParseIso(settings_.date).value_or(DateTime::FromParts(2027, 1, 31, 12));
    // A second Boot keeps the installed clock, so game time runs on across a restart.
    // Clock::Install takes ownership; clock_ only points at it.
    if (!clock_) {
        auto clock = std::make_unique<VirtualClock>(start);
        clock_ = clock.get();
        Clock::Install(std::move(clock));
    }
    settings_.game.headless = true;
    UseScreenSize();
    GameOptions options = settings_.game;
    options.firstScene = firstScene;
    booted_ = Game::Boot(options);
}

void PlayDriver::UseScreenSize() const {
    Graphics::SetScreenSize(settings_.width, settings_.height);
    Canvas::SetScreen(settings_.width, settings_.height);
}

void PlayDriver::Shutdown() {
    if (booted_) Game::Close();
    booted_ = false;
}

// Rounds to the nearest frame: 1 second is 30 frames, while 0.01 second is 0.3 of a frame and runs
// none.
void PlayDriver::Advance(double seconds) {
    int frames = int(seconds / Step + 0.5);
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(TimeSpan::FromSeconds(Step));
        PlayTiming::Frame(Step, false);
    }
}

bool PlayDriver::RunUntil(const std::function<bool()>& test, double seconds) {
    int frames = int(seconds / Step + 0.5);
    // The test runs before each frame and once after the last: 1 second gives up to 31 tests and
    // 30 frames, and 0 seconds still tests once.
    for (int i = 0; i <= frames; ++i) {
        if (test()) return true;
        if (i == frames) break;
        clock_->Advance(TimeSpan::FromSeconds(Step));
        PlayTiming::Frame(Step, false);
    }
    return false;
}

bool PlayDriver::Execute(const PlayLine& line, std::string& error) {
    auto it = Commands().find(line.verb);
    if (it == Commands().end()) {
        error = "unknown line '" + line.verb + "'";
        return false;
    }
    return it->second(*this, line, error);
}

int PlayDriver::Run(const std::string& script, const std::string& name) {
    Faults::Clear();
    Boot();
    if (!booted_) return 1;
    std::istringstream in(script);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        std::vector<std::string> words = SplitWords(StripComment(text));
        if (words.empty()) continue;
        PlayLine line{number, text, words[0], {words.begin() + 1, words.end()}};
        std::string error;
        bool ok = Execute(line, error);
        // A command can succeed while the game records a fault, so that fails the line too. A
        // fault raised while booting also shows up here, once the first line has succeeded.
        if (ok && Faults::Count() > 0) {
            ok = false;
            error = "fault: " + Faults::Describe(Faults::Entries().front());
        }
        if (!ok) {
            std::fprintf(stderr, "%s:%d: %s\n  %s\n", name.c_str(), number, error.c_str(), text.c_str());
            Shutdown();
            return 1;
        }
    }
    // Close first, then count again, as closing can record faults of its own.
    Shutdown();
    if (Faults::Count() > 0) {
        std::fprintf(stderr, "%s: fault while closing: %s\n", name.c_str(),
                     Faults::Describe(Faults::Entries().front()).c_str());
        return 1;
    }
    return 0;
}

} // namespace mb
