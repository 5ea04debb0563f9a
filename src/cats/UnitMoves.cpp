#include "cats/UnitMoves.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace mb {
namespace {
// Shorter than this a direction gives no facing.
constexpr float MinTurn = 1e-4f;
} // namespace

void UnitMoves::TurnTowards(GameObject& body, Vec3 direction, float share) {
    direction.y = 0;
    if (math::Magnitude(direction) < MinTurn) return;
    Quat facing = math::LookRotation(math::Normalized(direction), Vec3(0, 1, 0));
    body.SetRotation(math::Slerp(body.rotation(), facing, std::clamp(share, 0.0f, 1.0f)));
}

Routine UnitMoves::MoveDest(Ref<GameObject> body, Vec3 target, float speed, float turn) {
    while (body && body->position() != target) {
        const float delta = Time::deltaTime();
        TurnTowards(*body, target - body->position(), turn * delta);
        body->SetPosition(math::MoveTowards(body->position(), target, speed * delta));
        co_await WaitFrame{};
    }
}

Routine UnitMoves::RotateLookPos(Ref<GameObject> body, Vec3 target, float turn, float seconds) {
    for (float left = seconds; left > 0 && body; left -= Time::deltaTime()) {
        TurnTowards(*body, target - body->position(), turn * Time::deltaTime());
        co_await WaitFrame{};
    }
}

} // namespace mb
