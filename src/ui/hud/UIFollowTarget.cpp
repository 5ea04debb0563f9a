#include "ui/hud/UIFollowTarget.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"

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
    const Vec3 now = gameObject().position();
    gameObject().SetPosition({onCanvas->x, onCanvas->y, now.z});
}

} // namespace mb
