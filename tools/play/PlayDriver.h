#pragma once
#include "app/GameOptions.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mb {

class GameObject;

// One line of a play script, split into its verb and words ("until text:\"Build\" 10").
struct PlayLine {
    int number = 0;
    std::string text;
    std::string verb;
    std::vector<std::string> args;
};

// The whole game with no window, a fixed step and a virtual clock, driven by a script.
class PlayDriver {
public:
    static constexpr double Step = 1.0 / 30.0;
    // Fails the line; returned by commands.
    using Command = std::function<bool(PlayDriver&, const PlayLine&, std::string& error)>;

    struct Settings {
        GameOptions game;
        std::string date = HeadlessStartDate;
        int width = 540;
        int height = 960;
        // Where the pictures a script saves go, when it names them without a folder.
        std::string outDir;
    };

    explicit PlayDriver(Settings settings);
    ~PlayDriver();

    // Runs a whole script; returns the process exit code.
    int Run(const std::string& script, const std::string& name);

    // Starts the game; on firstScene when one is given, else on the game's own first scene.
    void Boot(const std::string& firstScene = {});
    void Shutdown();
    // Gives the screen and the canvas the script's size. The game starts at it, so what is laid out
    // against the canvas stands where a press will look for it.
    void UseScreenSize() const;
    // Runs frames for that much game time.
    void Advance(double seconds);
    // Runs frames until test passes or the time runs out; false on time-out.
    bool RunUntil(const std::function<bool()>& test, double seconds);
    VirtualClock& clock() { return *clock_; }
    const Settings& settings() const { return settings_; }
    // The file a script names for a picture: a bare or relative name lies in the output folder,
    // which is made when missing.
    std::string OutputPath(const std::string& file) const;

    static void Register(std::string verb, Command command);
    // A script's number word, whole ("1.5", "-300"; a whole number for an int); false on anything else.
    static bool ReadNumber(const std::string& text, float& out);
    static bool ReadNumber(const std::string& text, double& out);
    static bool ReadNumber(const std::string& text, int& out);
    static bool ReadNumber(const std::string& text, size_t& out);
    // How many objects the scenes hold.
    static size_t CountObjects();
    // Runs one line as if the script held it; lines that make lines (monkey) call it.
    bool Execute(const PlayLine& line, std::string& error);

private:
    Settings settings_;
    VirtualClock* clock_ = nullptr;
    bool booted_ = false;
};

// What a TARGET names. The default is an object whose path ends with the words given; later folders
// add their kinds ("text:", "work:", "guide", "at:") and a better test of what is visible.
class PlayTargets {
public:
    using Resolver = std::function<GameObject*(const std::string& target)>;
    static void Register(std::string prefix, Resolver resolver);
    // Targets that name a point over the world rather than a widget ("work:0"): the resolver answers
    // the canvas point to press, or none with the reason in error; none without a reason hands the
    // target on to the widget resolvers.
    using PointResolver = std::function<std::optional<Vec2>(const std::string& target, std::string& error)>;
    static void RegisterPoint(std::string prefix, PointResolver resolver);
    // The point a world target names; false when the target is no such target.
    static bool FindPoint(const std::string& target, std::optional<Vec2>& point, std::string& error);
    // Replaces the test of whether an object can be seen (by default: active in the scene).
    static void SetVisibility(std::function<bool(const GameObject&)> visible);
    // The visible object a target names, or null.
    static GameObject* Find(const std::string& target);
    static bool IsVisible(const GameObject& object);
    // The first active object of the scenes, topmost children first, that the test accepts.
    static GameObject* FirstActive(const std::function<bool(const GameObject&)>& accepts);
};

} // namespace mb
