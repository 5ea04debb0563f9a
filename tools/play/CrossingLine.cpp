// The driver's `crossing ROW S` line: plays S seconds and fails when a cat with no business at the
// first place of that sheet row walks across its ground (the square the walkers' ground keeps for
// it), as over a cook at its pot. A cat has business there when it works or rests there, or brings
// its product to it.
#include "PlayDriver.h"
#include "cats/UnitFactory.h"
#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "state/records/UnitData.h"
#include "state/records/WorkData.h"

#include <charconv>
#include <cmath>

namespace mb {
namespace {

bool HasBusinessAt(const Unit& cat, const Work& place) {
    const std::shared_ptr<Work> work = cat._work.lock(), rest = cat._restWork.lock();
    if (work.get() == &place || rest.get() == &place) return true;
    return work && work->_data && work->_data->_targetWorkIndex == place.Index();
}

// The cat standing on the place's ground that has no business there, or none.
const Unit* Crosser(const Work& place, const GameObject& ground, Vec3 size) {
    UnitFactory* factory = UnitFactory::Current();
    if (!factory) return nullptr;
    for (const std::shared_ptr<Unit>& cat : factory->units) {
        if (!cat || !cat->_body || !cat->_body->activeInHierarchy() || HasBusinessAt(*cat, place)) continue;
        const Vec3 at = ground.InverseTransformPoint(cat->_body->position());
        if (std::abs(at.x) < size.x * 0.5f && std::abs(at.z) < size.z * 0.5f) return cat.get();
    }
    return nullptr;
}

bool Crossing(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int row = -1;
    double seconds = 0;
    const bool sized = line.args.size() == 2;
    if (sized) {
        const std::string &first = line.args[0], &second = line.args[1];
        std::from_chars(first.data(), first.data() + first.size(), row);
        std::from_chars(second.data(), second.data() + second.size(), seconds);
    }
    if (!sized || row < 0 || seconds <= 0) {
        error = "crossing takes ROW S";
        return false;
    }
    std::shared_ptr<Work> place;
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works())
        if (work->Index() == row && work->_place) {
            place = work;
            break;
        }
    auto* volume = place ? place->_place->GetComponentInChildren<NavMeshModifierVolume>() : nullptr;
    if (!volume) {
        error = Format("no place of row {0} with its ground stands on the stage", row);
        return false;
    }
    const Ref<GameObject> ground = Ref<GameObject>(&volume->gameObject());
    const Vec3 size = volume->size;
    for (double played = 0; played < seconds; played += PlayDriver::Step) {
        driver.Advance(PlayDriver::Step);
        if (!ground) {
            error = Format("the place of row {0} went", row);
            return false;
        }
        if (const Unit* cat = Crosser(*place, *ground, size)) {
            const std::shared_ptr<Work> work = cat->_work.lock();
            error = Format("a cat of row {0} walks across the place of row {1} after {2} s",
                           work ? work->Index() : -1, row, int(played));
            return false;
        }
    }
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("crossing", Crossing); }
} registration;

} // namespace
} // namespace mb
