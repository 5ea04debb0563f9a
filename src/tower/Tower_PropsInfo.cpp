#include "tower/Tower_PropsInfo.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/AssetManager.h"
#include "tower/Props_DynamicDirecting.h"
#include "tower/TowerAnimationListener.h"
#include "tower/Tower_InteractionPoint.h"

#include <cmath>
#include <numbers>

namespace mb {
namespace {

const RegisterComponent<Tower_PropsInfo> registration("Tower_PropsInfo");
// The tint shows over the prop's colours at this share, and as a rim round it.
constexpr float TintShare = 0.7f, RimStrength = 0.9f;
constexpr const char* ColliderChild = "collider";

} // namespace

void Tower_PropsInfo::Awake() {
    dynamicDirecting_ = Ref<Props_DynamicDirecting>(gameObject().GetComponent<Props_DynamicDirecting>());
}

Props_DynamicDirecting* Tower_PropsInfo::DynamicDirecting() const {
    return dynamicDirecting_.TryGet();
}

void Tower_PropsInfo::DynamicDirecting(Props_DynamicDirecting* directing) {
    dynamicDirecting_ = Ref<Props_DynamicDirecting>(directing);
}

void Tower_PropsInfo::SetIsInteracting(Tower_InteractionPoint* interactionPoint,
                                       TowerAnimationListener* towerAnimationListener, bool rhs) {
    if (towerAnimationListener)
        towerAnimationListener->FocusTower_InteractionPoint =
            Ref<Tower_InteractionPoint>(rhs ? interactionPoint : nullptr);
    isInteracting_ = rhs;
}

const Entity_TowerProp::Param* Tower_PropsInfo::Entity() const {
    if (_entity && _entity->index == AssetIndex) return _entity;
    _entity = AssetManager::Instance().asset_TowerProp.list.Find(AssetIndex);
    return _entity;
}

BoxCollider* Tower_PropsInfo::Collider() const {
    if (BoxCollider* cached = _collider.TryGet()) return cached;
    GameObject* child = gameObject().Find(ColliderChild);
    _collider = Ref<BoxCollider>(child ? child->GetComponent<BoxCollider>() : nullptr);
    return _collider.TryGet();
}

void Tower_PropsInfo::SetMaterial(const std::shared_ptr<Material>& select) {
    if (!select) return;
    if (!HasSelectLook())
        for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>(true))
            originals_.push_back({Ref<MeshRenderer>(renderer), renderer->sharedMaterial()});
    select_ = select->Clone();
    for (const Original& original : originals_)
        if (MeshRenderer* renderer = original.renderer.TryGet()) {
            // Each part keeps its own textures under the selection look.
            std::shared_ptr<Material> look = select_;
            if (original.material && original.material->GetTexture("_MainTex")) {
                look = original.material->Clone();
                look->SetColor("_Color", select_->GetColor("_Color"));
                look->SetVector("_Rim", select_->GetVector("_Rim"));
            }
            renderer->SetSharedMaterial(look);
        }
    StopCoroutine(coTimeFlow);
    pulseShare_ = 0;
    ApplyTint(pulseShare_);
    coTimeFlow = StartCoroutine(TimeFlow(Ref<Tower_PropsInfo>(this)), "Tower_PropsInfo.TimeFlow");
}

void Tower_PropsInfo::_changeColor(Color color) {
    changeColor_ = color;
    ApplyTint(pulseShare_);
}

Routine Tower_PropsInfo::TimeFlow(Ref<Tower_PropsInfo> self) {
    float f = 0;
    while (Tower_PropsInfo* info = self.TryGet()) {
        f += Time::deltaTime() / PulsePeriod;
        if (f > 1) f -= 1;
        // White at the start of each period, the full tint halfway through.
        info->pulseShare_ = 0.5f + 0.5f * std::cos((2 * f + 1) * std::numbers::pi_v<float>);
        info->ApplyTint(info->pulseShare_);
        co_await WaitEndOfFrame{};
    }
}

void Tower_PropsInfo::ApplyTint(float share) {
    const Color color(math::Lerp(1.0f, changeColor_.r, share), math::Lerp(1.0f, changeColor_.g, share),
                      math::Lerp(1.0f, changeColor_.b, share), 1);
    const Color tint(math::Lerp(1.0f, color.r, TintShare), math::Lerp(1.0f, color.g, TintShare),
                     math::Lerp(1.0f, color.b, TintShare), 1);
    for (const Original& original : originals_)
        if (MeshRenderer* renderer = original.renderer.TryGet()) {
            const std::shared_ptr<Material>& look = renderer->sharedMaterial();
            if (!look) continue;
            look->SetColor("_Color", tint);
            look->SetVector("_Rim", Vec4(color.r, color.g, color.b, RimStrength));
        }
}

void Tower_PropsInfo::InitMaterial() {
    StopCoroutine(coTimeFlow);
    pulseShare_ = 0;
    for (const Original& original : originals_)
        if (MeshRenderer* renderer = original.renderer.TryGet())
            renderer->SetSharedMaterial(original.material);
    originals_.clear();
    select_.reset();
}

} // namespace mb
