// The driver's `work:N` target: the first place of sheet row N standing on the stage, pressed at
// the point of the screen over its cell.
#include "PlayDriver.h"
#include "economy/StagePort.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "ui/hud/UIFollowTarget.h"

#include <cmath>

namespace mb {
namespace {

std::optional<Vec2> WorkPoint(const std::string& index, std::string& error) {
    int row = -1;
    if (!PlayDriver::ReadNumber(index, row)) {
        error = "work:" + index + " names no sheet row";
        return std::nullopt;
    }
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works()) {
        GameObject* place = work->Index() == row ? work->_place.TryGet() : nullptr;
        if (!place || !place->activeInHierarchy()) continue;
        std::optional<Vec2> point = UIFollowTarget::WorldToCanvas(place->position());
        const Vec2 half = Canvas::Size() * 0.5f;
        if (point && (std::abs(point->x) > half.x || std::abs(point->y) > half.y)) point.reset();
        if (!point) error = "work:" + index + " stands outside the view";
        return point;
    }
    error = "no place of work:" + index + " stands on the stage";
    return std::nullopt;
}

struct Registration {
    Registration() { PlayTargets::RegisterPoint("work:", WorkPoint); }
} registration;

} // namespace
} // namespace mb
