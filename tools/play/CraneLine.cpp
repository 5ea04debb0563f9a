// The driver's `crane` line, on the open crane screen:
//   crane play-until-won N     holds a move button and presses the grab button through real input
//                              until a ball is won, and stops there, while its prize is still on
//                              show; fails after N grabs
//   crane plays K              the row shows K bright play coins
//   crane grabbing             runs until the claw is on its way down in a grab
//   crane balls N              the case holds N balls, as many as the machine's stored list
//   crane grabs N LOW HIGH     N grabs at random places along the rail, a play given before each;
//                              prints the share of grabs that won a ball, fails outside LOW..HIGH
//                              percent or when a ball leaves the case
#include "PlayDriver.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/widgets/Sprite.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/games/GameScenes.h"
#include "ui/games/UI_Crane.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace mb {
namespace {

constexpr int CraneWork = 14;
constexpr double GrabTimeout = 30;
// The case's inside, in the machine's space, with a ball's radius of room.
constexpr float CaseHalfWidth = 3.0f, CaseFloor = -2.7f, CaseLid = 5.4f;
// How far off the middle of the ball below the claw a grab is counted centred, or off.
constexpr float Centred = 0.15f, Off = 0.3f;

// The claw's side distance from the middle of the ball under it; none when no ball is below.
std::optional<float> OffsetOfBallBelow(const UI_Crane& crane) {
    const GameObject* line = crane.Line();
    if (!line) return std::nullopt;
    const Vec3 from = line->position();
    const GameObject* ball = Physics2DWorld::Raycast({from.x, from.y}, {0, -1}, UI_Crane::RayLength,
                                                     int(Layers::GetMask({GameScenes::BallLayerName})));
    if (!ball) return std::nullopt;
    return std::abs(ball->position().x - from.x);
}

UI_Crane* OpenCrane(std::string& error) {
    UI_Control& screens = UI_Control::Instance();
    for (eGUISetID id : {eGUISetID::Crane, eGUISetID::Event_Crane}) {
        if (!screens.IsOpenUI(id)) continue;
        if (GameObject* script = screens.GetScriptObj(id))
            if (UI_Crane* crane = script->GetComponent<UI_Crane>()) return crane;
    }
    error = "the crane screen is not open";
    return nullptr;
}

PlayLine Line(const PlayLine& from, std::string verb, std::vector<std::string> args) {
    PlayLine line;
    line.number = from.number;
    line.verb = std::move(verb);
    line.args = std::move(args);
    line.text = line.verb;
    for (const std::string& a : line.args)
        line.text += " " + a;
    return line;
}

// A ball outside the case, by its name and place, or empty.
std::string Escaped(const UI_Crane& crane) {
    for (const Ref<GameObject>& ref : crane.Balls()) {
        const GameObject* ball = ref.TryGet();
        if (!ball || !ball->activeInHierarchy()) continue;
        const Vec3 p = ball->localPosition();
        if (std::abs(p.x) > CaseHalfWidth || p.y < CaseFloor || p.y > CaseLid)
            return ball->Path() + " at " + std::to_string(p.x) + ", " + std::to_string(p.y);
    }
    return {};
}

void GivePlay() {
    if (std::shared_ptr<Work> work = WorkRegistry::Instance().GetWork(CraneWork); work && work->_data)
        if (work->_data->_currentValue < 1) work->_data->_currentValue = 1;
}

bool PlayUntilWon(PlayDriver& driver, const PlayLine& line, UI_Crane& crane, std::string& error) {
    const int tries = line.args.size() > 1 ? std::stoi(line.args[1]) : 10;
    const char* sides[] = {"bt_right", "bt_left"};
    for (int i = 0; i < tries; ++i) {
        const size_t before = crane.Balls().size();
        Ref<UI_Crane> self = &crane;
        if (!driver.RunUntil([self] { return !self || (!self->IsBusy() && self->Plays() > 0); },
                             GrabTimeout)) {
            error = "no play came";
            return false;
        }
        const std::string seconds = std::to_string(0.2 + 0.15 * double(i % 5));
        if (!driver.Execute(Line(line, "hold", {sides[i % 2], seconds}), error)) return false;
        driver.Advance(0.5);
        if (!driver.Execute(Line(line, "tap", {"bt_down"}), error)) return false;
        driver.Advance(PlayDriver::Step);
        // Until the grab ends or a ball is won, whichever comes first: a win is whole at once.
        if (!driver.RunUntil(
                [self, before] { return !self || !self->IsBusy() || self->Balls().size() < before; },
                GrabTimeout)) {
            error = "the grab did not end";
            return false;
        }
        if (crane.Balls().size() < before) {
            std::printf("crane: a ball won on grab %d\n", i + 1);
            // The won ball left the stored list with the grab; its prize then flies to the counters.
            const auto& stored = DataManager::Instance().mGameData.ltBall;
            if (stored.size() != crane.Balls().size()) {
                error = "the stored list holds " + std::to_string(stored.size()) + " balls, the case " +
                        std::to_string(crane.Balls().size());
                return false;
            }
            return true;
        }
        GivePlay();
    }
    error = "no ball was won in " + std::to_string(tries) + " grabs";
    return false;
}

bool Plays(const PlayLine& line, UI_Crane& crane, std::string& error) {
    if (line.args.size() < 2) {
        error = "crane plays needs a count";
        return false;
    }
    const int want = std::stoi(line.args[1]);
    GameObject* row = PlayTargets::Find("set_bait");
    int bright = 0;
    for (int i = 0; row && i < row->childCount(); ++i)
        if (GameObject* coin = row->GetChild(i); coin->activeSelf())
            if (Sprite* s = coin->GetComponent<Sprite>(); s && s->color.a > 0.5f) ++bright;
    if (bright == want && crane.Plays() == want) return true;
    error = "the row shows " + std::to_string(bright) + " bright coins of " + std::to_string(crane.Plays()) +
            " plays, not " + std::to_string(want);
    return false;
}

bool Grabs(PlayDriver& driver, const PlayLine& line, UI_Crane& crane, std::string& error) {
    if (line.args.size() < 4) {
        error = "crane grabs needs N LOW HIGH";
        return false;
    }
    const int count = std::stoi(line.args[1]);
    const double low = std::stod(line.args[2]), high = std::stod(line.args[3]);
    std::optional<float> aim;
    if (line.args.size() >= 6 && line.args[4] == "aim") aim = std::stof(line.args[5]);
    int won = 0, balls = 0;
    int centred = 0, centredWon = 0, off = 0, offWon = 0;
    for (int i = 0; i < count; ++i) {
        GivePlay();
        Ref<UI_Crane> self = &crane;
        if (!driver.RunUntil([self] { return !self || (!self->IsBusy() && self->Plays() > 0); },
                             GrabTimeout)) {
            error = "no play came for grab " + std::to_string(i + 1);
            return false;
        }
        if (aim) {
            // Off the highest ball by the distance given, to either side.
            const GameObject* top = nullptr;
            for (const Ref<GameObject>& ref : crane.Balls())
                if (const GameObject* b = ref.TryGet();
                    b && (!top || b->localPosition().y > top->localPosition().y))
                    top = b;
            const float side = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
            if (top) crane.PlaceClaw(top->localPosition().x + side * *aim);
        } else {
            crane.PlaceClaw(Random::Range(-UI_Crane::SideLimit, UI_Crane::SideLimit));
        }
        driver.Advance(0.5);
        const std::optional<float> offset = OffsetOfBallBelow(crane);
        const size_t before = crane.Balls().size();
        crane.CraneMoveDown();
        while (crane.IsBusy()) {
            driver.Advance(PlayDriver::Step);
            if (std::string out = Escaped(crane); !out.empty()) {
                error = "grab " + std::to_string(i + 1) + ": a ball left the case: " + out;
                return false;
            }
        }
        // A fresh case after the last ball means the grab won every one that was left.
        const size_t after = crane.Balls().size();
        const int taken = after < before ? int(before - after) : after > before ? int(before) : 0;
        if (taken > 0) ++won;
        balls += taken;
        if (offset && *offset < Centred) {
            ++centred;
            centredWon += taken > 0;
        } else if (offset && *offset > Off) {
            ++off;
            offWon += taken > 0;
        }
    }
    const double share = 100.0 * won / std::max(count, 1);
    std::printf("crane: %d of %d grabs won a ball (%.1f%%), %d balls in all; centred on a ball %d of %d, "
                "off it %d of %d\n",
                won, count, share, balls, centredWon, centred, offWon, off);
    if (share < low || share > high) {
        error = "the share of winning grabs lies outside " + line.args[2] + ".." + line.args[3] + " percent";
        return false;
    }
    return true;
}

bool Crane(PlayDriver& driver, const PlayLine& line, std::string& error) {
    UI_Crane* crane = OpenCrane(error);
    if (!crane) return false;
    const std::string what = line.args.empty() ? "" : line.args[0];
    if (what == "play-until-won") return PlayUntilWon(driver, line, *crane, error);
    if (what == "plays") return Plays(line, *crane, error);
    if (what == "grabs") return Grabs(driver, line, *crane, error);
    if (what == "aim" && line.args.size() >= 2) {
        // Over the highest ball, off its middle by DX.
        const GameObject* top = nullptr;
        for (const Ref<GameObject>& ref : crane->Balls())
            if (const GameObject* ball = ref.TryGet();
                ball && (!top || ball->localPosition().y > top->localPosition().y))
                top = ball;
        if (!top) {
            error = "the case is empty";
            return false;
        }
        crane->PlaceClaw(top->localPosition().x + std::stof(line.args[1]));
        return true;
    }
    if (what == "balls" && line.args.size() >= 2) {
        const auto& stored = DataManager::Instance().mGameData.ltBall;
        const int want = std::stoi(line.args[1]);
        if (int(crane->Balls().size()) == want && int(stored.size()) == want) return true;
        error = "the case holds " + std::to_string(crane->Balls().size()) + " balls and the list " +
                std::to_string(stored.size()) + ", not " + line.args[1];
        return false;
    }
    if (what == "grabbing") {
        Ref<UI_Crane> self = crane;
        if (driver.RunUntil(
                [self] {
                    return self && self->IsBusy() && self->Line() && self->Line()->localPosition().y < 3.5f;
                },
                GrabTimeout))
            return true;
        error = "no grab went down";
        return false;
    }
    error = "crane knows play-until-won, plays, balls, grabbing and grabs";
    return false;
}

struct Registration {
    Registration() { PlayDriver::Register("crane", Crane); }
} registration;

} // namespace
} // namespace mb
