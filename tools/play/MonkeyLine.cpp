// The driver's `monkey N` line: N random inputs on whatever is showing, as a restless player would
// give them: taps on what can be pressed, taps and drags over the world, the back key, zooming,
// holding, short waits and now and then an absence. Each input is an ordinary driver line, so it
// goes through the real hit test; one that finds its target covered simply presses nothing. The
// line fails on the first fault, on a currency below zero and on an input lock that outlasts what
// any reveal takes, naming the input that caused it.
#include "PlayDriver.h"
#include "economy/Currencies.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Touchable.h"
#include "engine/widgets/WidgetTree.h"
#include "flow/GameManager.h"
#include "state/DataManager.h"
#include "ui/framework/InputLock.h"

#include <random>
#include <string>
#include <vector>

namespace mb {
namespace {

// How often each kind of input comes, out of the sum of the weights.
struct Kind {
    const char* name;
    int weight;
};
constexpr Kind Kinds[] = {
    {"tap widget", 55}, {"tap world", 15}, {"drag", 8}, {"back", 5}, {"wait", 6},
    {"zoom", 4},        {"hold", 3},       {"type", 2}, {"away", 2},
};

// Half the canvas: world taps land inside the picture.
constexpr float HalfWidth = 540, HalfHeight = 960;
constexpr float MaxDrag = 500;
constexpr int MaxAwayMinutes = 240;
// A reveal holds the input lock while it plays and lets go on the next taps; one still held after
// this many inputs (taps, backs and waits among them) has no way out.
constexpr int StuckLockInputs = 40;

class Monkey {
public:
    explicit Monkey(uint64_t seed) : rng_(seed) {}

    PlayLine Next(int number) {
        PlayLine line{number, "", "", {}};
        std::string kind = Pick();
        if (kind == "tap widget" && PickTarget(line)) {
            line.verb = "tap";
        } else if (kind == "tap world" || kind == "tap widget") {
            line.verb = "tap";
            line.args = {At()};
        } else if (kind == "drag") {
            line.verb = "drag";
            line.args = {At(), Number(-MaxDrag, MaxDrag), Number(-MaxDrag, MaxDrag)};
        } else if (kind == "back") {
            line.verb = "back";
        } else if (kind == "wait") {
            line.verb = "wait";
            line.args = {Number(0.2f, 3)};
        } else if (kind == "zoom") {
            line.verb = "zoom";
            line.args = {Number(-3, 3)};
        } else if (kind == "hold") {
            line.verb = "hold";
            if (!PickTarget(line)) line.args = {At()};
            line.args.push_back(Number(0.5f, 2.5f));
        } else if (kind == "type") {
            line.verb = "type";
            line.args = {Word()};
        } else {
            line.verb = "away";
            line.args = {std::to_string(Int(1, MaxAwayMinutes))};
        }
        line.text = line.verb;
        for (const std::string& word : line.args)
            line.text += " " + word;
        return line;
    }

private:
    std::string Pick() {
        int total = 0;
        for (const Kind& k : Kinds)
            total += k.weight;
        int roll = Int(0, total - 1);
        for (const Kind& k : Kinds) {
            if (roll < k.weight) return k.name;
            roll -= k.weight;
        }
        return Kinds[0].name;
    }

    // A touchable that is showing, named by its whole path; false when none is.
    bool PickTarget(PlayLine& line) {
        std::vector<std::string> paths;
        for (const WidgetTree::Item& item : WidgetTree::HitItems()) {
            if (!item.touchable) continue;
            GameObject& object = item.touchable->gameObject();
            std::string path = object.Path();
            // Targets are single words; a name with a space is reached by the world taps instead.
            if (path.find_first_of(" \t\"") == std::string::npos && WidgetTree::IsShown(object))
                paths.push_back(path);
        }
        if (paths.empty()) return false;
        line.args = {paths[size_t(Int(0, int(paths.size()) - 1))]};
        return true;
    }

    std::string At() { return "at:" + Number(-HalfWidth, HalfWidth) + "," + Number(-HalfHeight, HalfHeight); }

    // Now and then a word that is no plain name: markup, an emoji, right-to-left letters.
    std::string Word() {
        static const char* words[] = {
            "Mochi", "[b]x[/b]", "\xF0\x9F\x90\xB1", "\xD9\x82\xD8\xB7", "aaaaaaaaaaaaaaaaaaaa", "[ff0000]"};
        return words[Int(0, int(std::size(words)) - 1)];
    }

    int Int(int min, int max) { return std::uniform_int_distribution<int>(min, max)(rng_); }
    std::string Number(float min, float max) {
        return std::to_string(int(std::uniform_real_distribution<float>(min, max)(rng_)));
    }

    std::mt19937_64 rng_;
};

// The first currency below zero, or none.
std::string NegativeBalance() {
    if (!DataManager::HasInstance()) return {};
    const Currencies& money = Currencies::Instance();
    if (money.GetGold().IsNegative()) return "gold";
    if (money.GetEnergy().IsNegative()) return "energy";
    const std::pair<const char*, int> counts[] = {{"gems", money.GetGem()},
                                                  {"coins", money.GetCoin()},
                                                  {"play points", money.GetPlayPoint()},
                                                  {"travel points", money.GetTravelPoint()}};
    for (const auto& [name, held] : counts)
        if (held < 0) return name;
    return {};
}

bool InputLocked() {
    return InputLock::IsDisabled() || (GameManager::HasInstance() && GameManager::Instance().inputLock);
}

bool RunMonkey(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int count = 0;
    if (line.args.size() != 1 || !PlayDriver::ReadNumber(line.args[0], count) || count < 0) {
        error = "monkey takes a number of inputs";
        return false;
    }
    // Its own generator, seeded from the run's seed and the line, so the game's draws stay as they were.
    Monkey monkey(driver.settings().game.seed * 7919 + uint64_t(line.number));
    int lockedFor = 0;
    for (int i = 0; i < count; ++i) {
        PlayLine input = monkey.Next(line.number);
        std::string ignored;
        driver.Execute(input, ignored);
        std::string fault;
        if (Faults::Count() > 0) fault = "fault: " + Faults::Describe(Faults::Entries().front());
        if (std::string negative = NegativeBalance(); !negative.empty() && fault.empty())
            fault = negative + " fell below zero";
        lockedFor = InputLocked() ? lockedFor + 1 : 0;
        if (lockedFor > StuckLockInputs && fault.empty())
            fault = "the input lock is still held after " + std::to_string(StuckLockInputs) + " inputs";
        if (!fault.empty()) {
            error = "input " + std::to_string(i + 1) + " (" + input.text + "): " + fault;
            return false;
        }
    }
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("monkey", RunMonkey); }
} registration;

} // namespace
} // namespace mb
