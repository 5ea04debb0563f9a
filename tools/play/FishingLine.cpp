// The driver's `fishing` and `aquarium` lines:
//   fishing until bait|bite|landing [S]   on the open fishing screen, runs until the bait is in the
//                                         water, a fish bites, or a catch is landing; fails after S (30)
//   fishing nibbles N                     the biting fish took N nibbles to bite (in a guided catch)
//   fishing baits N                       the pier holds N baits, and the open screen's row shows them
//   fishing box N                         the fish box holds N fish
//   aquarium swimming N                   on the open aquarium, N fish swim, each moving within a second
#include "PlayDriver.h"
#include "collections/Fish.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "stage/WorkRegistry.h"
#include "ui/framework/UI_Control.h"
#include "ui/games/FishingRules.h"
#include "ui/games/UI_Aquarium.h"
#include "ui/games/UI_Fishing.h"

#include <cstdio>
#include <string>

namespace mb {
namespace {

template <class Screen>
Screen* OpenScreen(eGUISetID id, const char* name, std::string& error) {
    UI_Control& screens = UI_Control::Instance();
    if (screens.IsOpenUI(id))
        if (GameObject* script = screens.GetScriptObj(id))
            if (Screen* screen = script->GetComponent<Screen>()) return screen;
    error = std::string("the ") + name + " screen is not open";
    return nullptr;
}

constexpr int PierWork = 10;

bool Counted(const PlayLine& line, const char* what, int have, std::string& error) {
    if (line.args.size() >= 2 && have == std::stoi(line.args[1])) return true;
    error = std::string("there are ") + std::to_string(have) + " " + what;
    return false;
}

bool Fishing(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (!line.args.empty() && line.args[0] == "box")
        return Counted(line, "fish in the box", mb::Fish::Instance().FishCount(), error);
    if (!line.args.empty() && line.args[0] == "baits") {
        std::shared_ptr<Work> pier = WorkRegistry::Instance().GetWork(PierWork);
        const int baits = pier && pier->_data ? pier->_data->_currentValue : -1;
        if (!Counted(line, "baits at the pier", baits, error)) return false;
        // On the open screen, the row shows as many bright baits.
        if (GameObject* row = UI_Control::Instance().IsOpenUI(eGUISetID::Fishing)
                                  ? PlayTargets::Find("set_bait")
                                  : nullptr) {
            int bright = 0;
            for (int i = 0; i < row->childCount(); ++i)
                if (GameObject* bait = row->GetChild(i); bait->activeSelf())
                    if (Sprite* sprite = bait->GetComponent<Sprite>(); sprite && sprite->color.a > 0.5f)
                        ++bright;
            return Counted(line, "bright baits in the row", bright, error);
        }
        return true;
    }
    UI_Fishing* fishing = OpenScreen<UI_Fishing>(eGUISetID::Fishing, "fishing", error);
    if (!fishing) return false;
    const std::string what = line.args.empty() ? "" : line.args[0];
    if (what == "until" && line.args.size() >= 2) {
        const std::string state = line.args[1];
        const double seconds = line.args.size() > 2 ? std::stod(line.args[2]) : 30;
        Ref<UI_Fishing> self = fishing;
        auto reached = [self, state] {
            if (!self) return false;
            if (state == "bait") return self->BaitInWater();
            if (state == "bite") return self->Biting();
            return self->Landing();
        };
        if (state != "bait" && state != "bite" && state != "landing") {
            error = "fishing until waits for bait, bite or landing";
            return false;
        }
        if (driver.RunUntil(reached, seconds)) return true;
        error = "no " + state + " within " + (line.args.size() > 2 ? line.args[2] : std::string("30")) + " s";
        return false;
    }
    if (what == "nibbles" && line.args.size() >= 2) {
        const int want = std::stoi(line.args[1]);
        const int nibbles = fishing->BiteCount() / FishingRules::TutorialNibble;
        if (fishing->Biting() && fishing->IsTutorial() && nibbles == want) return true;
        error = "the fish bit after " + std::to_string(nibbles) + " guided nibbles, not " + line.args[1];
        return false;
    }
    error = "fishing knows until, nibbles, baits and box";
    return false;
}

bool Aquarium(PlayDriver& driver, const PlayLine& line, std::string& error) {
    UI_Aquarium* tank = OpenScreen<UI_Aquarium>(eGUISetID::Aquarium, "aquarium", error);
    if (!tank) return false;
    if (line.args.size() < 2 || line.args[0] != "swimming") {
        error = "aquarium knows swimming N";
        return false;
    }
    const int want = std::stoi(line.args[1]);
    std::vector<Ref<GameObject>> bodies;
    std::vector<Vec3> before;
    for (GameObject* body : tank->SwimmingFish()) {
        bodies.push_back(body);
        before.push_back(body->position());
    }
    driver.Advance(1);
    int moving = 0;
    for (size_t i = 0; i < bodies.size(); ++i)
        if (GameObject* body = bodies[i].TryGet();
            body && body->activeInHierarchy() && body->position() != before[i])
            ++moving;
    std::printf("aquarium: %d fish swim\n", moving);
    if (moving == want && int(bodies.size()) == want) return true;
    error = std::to_string(bodies.size()) + " fish in the tank, " + std::to_string(moving) + " moving, not " +
            line.args[1];
    return false;
}

struct Registration {
    Registration() {
        PlayDriver::Register("fishing", Fishing);
        PlayDriver::Register("aquarium", Aquarium);
    }
} registration;

} // namespace
} // namespace mb
