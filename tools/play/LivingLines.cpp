// The driver's lines about the forest's creatures:
//   world:NAME target   the first active world object of that name (or of one of "a|b") standing in
//                       the view (its tap box's centre when it has one), pressed at the point over it;
//   bird perched [S]    runs until the bird sits idle on a perch (S seconds, 30);
//   weather rain|clear  sets the weather until its next roll, as a roll would: rain brings the frog
//                       (a frame later), clear sends it home. Scripts need not wait on the dice.
#include "PlayDriver.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Canvas.h"
#include "flow/StageWeather.h"
#include "stage/Spawn.h"
#include "stage/living/Bird.h"
#include "stage/living/BirdKeeper.h"
#include "stage/living/RainVisitor.h"
#include "state/DataManager.h"
#include "ui/hud/UIFollowTarget.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

constexpr double DefaultSeconds = 30;

// NAME may name alternatives, "guest_sled|guest_carpet": the first that stands in the forest.
GameObject* FindWorld(const std::string& names) {
    for (size_t start = 0; start <= names.size();) {
        const size_t end = std::min(names.find('|', start), names.size());
        GameObject* object = GameObject::FindInScenes(names.substr(start, end - start));
        if (object && object->activeInHierarchy()) return object;
        start = end + 1;
    }
    return nullptr;
}

std::optional<Vec2> WorldPoint(const std::string& name, std::string& error) {
    GameObject* object = FindWorld(name);
    if (!object) {
        error = "no world:" + name + " stands in the forest";
        return std::nullopt;
    }
    Vec3 at = object->position();
    if (BoxCollider* box = object->GetComponent<BoxCollider>()) at = box->bounds().center;
    std::optional<Vec2> point = UIFollowTarget::WorldToCanvas(at);
    const Vec2 half = Canvas::Size() * 0.5f;
    if (point && (std::abs(point->x) > half.x || std::abs(point->y) > half.y)) point.reset();
    if (!point) error = "world:" + name + " stands outside the view";
    return point;
}

bool Perched() {
    const Bird* bird = BirdKeeper::Instance().bird.TryGet();
    return bird && bird->roofOn && bird->idleMotionIndex > 0 && bird->sign;
}

bool BirdLine(PlayDriver& driver, const PlayLine& line, std::string& error) {
    double seconds = DefaultSeconds;
    if (line.args.empty() || line.args[0] != "perched" || line.args.size() > 2) {
        error = "bird takes perched [S]";
        return false;
    }
    if (line.args.size() == 2) {
        const std::string& limit = line.args[1];
        if (!PlayDriver::ReadNumber(limit, seconds)) {
            error = "bird: " + limit + " is no number of seconds";
            return false;
        }
    }
    if (!BirdKeeper::Instance().bird) {
        error = "no bird lives in the forest";
        return false;
    }
    if (driver.RunUntil(Perched, seconds)) return true;
    error = "the bird did not perch";
    return false;
}

bool WeatherLine(PlayDriver&, const PlayLine& line, std::string& error) {
    const bool rain = line.args.size() == 1 && line.args[0] == "rain";
    if (!rain && !(line.args.size() == 1 && line.args[0] == "clear")) {
        error = "weather takes rain or clear";
        return false;
    }
    if (!Spawn::Instance()) {
        error = "weather needs the forest";
        return false;
    }
    DataManager::Instance().SaveWeatherType(rain ? StageWeather::Rain : 0);
    StageWeather::Instance().JudgeWeather(false, true);
    if (rain) RainVisitor::Instance().SpawnFrog(eNpcType::frog);
    return true;
}

struct Registration {
    Registration() {
        PlayTargets::RegisterPoint("world:", WorldPoint);
        PlayDriver::Register("bird", BirdLine);
        PlayDriver::Register("weather", WeatherLine);
    }
} registration;

} // namespace
} // namespace mb
