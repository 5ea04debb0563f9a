#include "tower/Tower_PropsInfo.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/AssetManager.h"
#include "tower/Props_DynamicDirecting.h"
#include "tower/TowerAnimationListener.h"
#include "tower/Tower_InteractionPoint.h"

namespace mb {
namespace {

const RegisterComponent<Tower_PropsInfo> registration("Tower_PropsInfo");
// The tint shows over the prop's colours at this share, and as a rim round it.
constexpr float TintShare = 0.45f, RimStrength = 0.9f;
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
}

void Tower_PropsInfo::_changeColor(Color color) {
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
    for (const Original& original : originals_)
        if (MeshRenderer* renderer = original.renderer.TryGet())
            renderer->SetSharedMaterial(original.material);
    originals_.clear();
    select_.reset();
}

} // namespace mb
