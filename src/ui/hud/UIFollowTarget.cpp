#include "ui/hud/UIFollowTarget.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UIFollowTarget> registration("UIFollowTarget");

} // namespace

void UIFollowTarget::SetTargetPos(Vec3 world) {
    target.Reset();
    targetPos = world;
    Apply();
}

void UIFollowTarget::SetTarget(Ref<GameObject> followed) {
    target = followed;
    targetPos.reset();
    Apply();
}

std::optional<Vec2> UIFollowTarget::WorldToCanvas(Vec3 world) {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vec3 viewport = camera->WorldToViewportPoint(world);
    const Vec2 size = Canvas::Size();
    return Vec2{(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y};
}

void UIFollowTarget::Apply() {
    std::optional<Vec3> world = targetPos;
    if (GameObject* followed = target.TryGet()) world = followed->position();
    if (!world) return;
    std::optional<Vec2> onCanvas = WorldToCanvas(*world);
    if (!onCanvas) return;
    Vec2 at = *onCanvas;
    if (edgeLow != Vec2{0, 0} || edgeHigh != Vec2{0, 0}) {
        const Vec2 half = Canvas::Size() * 0.5f;
        at.x = std::clamp(at.x, -half.x + edgeLow.x, std::max(half.x - edgeHigh.x, -half.x + edgeLow.x));
        at.y = std::clamp(at.y, -half.y + edgeLow.y, std::max(half.y - edgeHigh.y, -half.y + edgeLow.y));
    }
    const Vec3 now = gameObject().position();
    gameObject().SetPosition({at.x, at.y, now.z});
}

} // namespace mb
