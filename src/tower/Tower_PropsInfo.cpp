/*
 * Holds the state of one placed prop: its sheet row, its tap box, whether it is in use, and the
 * look it wears while being arranged. SetMaterial remembers the prop's own materials, dresses the
 * parts in copies of the selection look and starts a pulse that retints them each frame.
 * _changeColor may change the tint while the pulse runs, and InitMaterial ends it and puts the
 * remembered materials back. The list of remembered materials doubles as the sign that the look is
 * on.
 */
#include "tower/Tower_PropsInfo.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "foundation/AssetManager.h"
#include "tower/Props_DynamicDirecting.h"
#include "tower/TowerAnimationListener.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_InteractionPoint.h"
#include "tower/Tower_Manager.h"

#include <cmath>
#include <numbers>

namespace mb {
namespace {

const RegisterComponent<Tower_PropsInfo> registration("Tower_PropsInfo");
// The tint lies over the prop's own colours and lights its rim; how strong the rim is belongs to
// the selection look.
constexpr const char* TintColor = "_MainColor";
constexpr const char* RimColor = "_RimColor";
constexpr const char* MainTexture = "_MainTex";
// Navigation markers rise this many cells above a piece's foot.
constexpr float NavLiftInCells = 1.5f;
constexpr const char* ColliderChild = "collider";

} // namespace

void Tower_PropsInfo::Awake() {
    dynamicDirecting_ = Ref<Props_DynamicDirecting>(gameObject().GetComponent<Props_DynamicDirecting>());
    RaiseNavigationMarkers();
}

// What cats walk round is a box at the height of their heads: the markers of a piece standing on
// the floor, or of a wall piece that reaches down to it, are lifted there from the piece's foot.
void Tower_PropsInfo::RaiseNavigationMarkers() {
    const Entity_TowerProp::Param* row = Entity();
    if (!row || navMeshSourceTags.empty()) return;
    if (row->type != PropType::Furniture_floor &&
        !(row->type == PropType::Furniture_wall && row->IsForceEdge()))
        return;
    const Tower_Manager* manager = Tower_Manager::Instance();
    const Tower_DB* db = manager ? manager->DB.TryGet() : nullptr;
    // Without a manager or its DB the default Constants supply the cell size. A GridScale of 2
    // gives a lift of 3.
    const float lift = (db ? db->constants.GridScale : Constants{}.GridScale) * NavLiftInCells;
    for (const Ref<NavMeshSourceTag>& tag : navMeshSourceTags)
        if (NavMeshSourceTag* marker = tag.TryGet()) {
            GameObject& object = marker->gameObject();
            // Adds to the present position, so a second run would lift the markers again; Awake
            // makes the one call.
            object.SetLocalPosition(object.localPosition() + Vec3(0, lift, 0));
        }
}

Props_DynamicDirecting* Tower_PropsInfo::DynamicDirecting() const {
    return dynamicDirecting_.TryGet();
}

void Tower_PropsInfo::DynamicDirecting(Props_DynamicDirecting* directing) {
    dynamicDirecting_ = Ref<Props_DynamicDirecting>(directing);
}

// The busy flag is set even without a listener. At the end of a use the focus is cleared whichever
// spot is passed.
void Tower_PropsInfo::SetIsInteracting(Tower_InteractionPoint* interactionPoint,
                                       TowerAnimationListener* towerAnimationListener, bool rhs) {
    if (towerAnimationListener)
        towerAnimationListener->FocusTower_InteractionPoint =
            Ref<Tower_InteractionPoint>(rhs ? interactionPoint : nullptr);
    isInteracting_ = rhs;
}

// The cached row is checked against AssetIndex, so a changed index is looked up afresh. A miss is
// not remembered and is searched for again on the next call.
const Entity_TowerProp::Param* Tower_PropsInfo::Entity() const {
    if (_entity && _entity->index == AssetIndex) return _entity;
    _entity = AssetManager::Instance().asset_TowerProp.list.Find(AssetIndex);
    return _entity;
}

BoxCollider* Tower_PropsInfo::Collider() const {
    // The cache is a Ref, so a box that is gone, or was never found, leads to a new search.
    if (BoxCollider* cached = _collider.TryGet()) return cached;
    GameObject* child = gameObject().Find(ColliderChild);
    _collider = Ref<BoxCollider>(child ? child->GetComponent<BoxCollider>() : nullptr);
    return _collider.TryGet();
}

void Tower_PropsInfo::SetMaterial(const std::shared_ptr<Material>& select) {
    if (!select) return;
    // Materials are remembered only when the look is not yet on; otherwise a second call would
    // store the selection copies as the prop's own.
    if (!HasSelectLook())
        for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>(true))
            originals_.push_back({Ref<MeshRenderer>(renderer), renderer->sharedMaterial()});
    ChangeMaterial(select);
    // The old pulse stops before a new one starts, or two would write different shares to the same
    // materials.
    StopCoroutine(coTimeFlow);
    pulseShare_ = 0;
    ApplyTint(pulseShare_);
    coTimeFlow = StartCoroutine(TimeFlow(Ref<Tower_PropsInfo>(this)), "Tower_PropsInfo.TimeFlow");
}

void Tower_PropsInfo::ChangeMaterial(const std::shared_ptr<Material>& select) {
    for (const Original& original : originals_)
        if (MeshRenderer* renderer = original.renderer.TryGet()) {
            // Each part wears its own copy of the selection look, over its own picture.
            std::shared_ptr<Material> look = select->Clone();
            // On a repeated call this is the earlier selection copy, which already carries the
            // part's picture, so the picture is passed on.
            if (const std::shared_ptr<Material>& own = renderer->sharedMaterial())
                if (std::shared_ptr<Texture> picture = own->GetTexture(MainTexture)) {
                    look->SetTexture(MainTexture, std::move(picture));
                    look->SetTextureOffset(own->textureOffset());
                    look->SetTextureScale(own->textureScale());
                }
            renderer->SetSharedMaterial(look);
        }
}

// Applied at once at the pulse's present share, so the new tint does not wait for the next frame
// and the rhythm is not broken.
void Tower_PropsInfo::_changeColor(Color color) {
    changeColor_ = color;
    ApplyTint(pulseShare_);
}

// Static and holding a Ref, so each frame checks that the component still exists and the routine
// ends when it does not.
Routine Tower_PropsInfo::TimeFlow(Ref<Tower_PropsInfo> self) {
    float f = 0;
    while (Tower_PropsInfo* info = self.TryGet()) {
        f += Time::deltaTime() / PulsePeriod;
        // Taking off 1 instead of resetting to 0 keeps the remainder, so the rhythm does not
        // drift. The cosine repeats with each whole f: 0.25 gives share 0.5, as does 1.25.
        if (f > 1) f -= 1;
        // White at the start of each period, the full tint halfway through.
        info->pulseShare_ = 0.5f + 0.5f * std::cos((2 * f + 1) * std::numbers::pi_v<float>);
        info->ApplyTint(info->pulseShare_);
        co_await WaitEndOfFrame{};
    }
}

// Blends from white by share: a tint of (1, 0, 0) at 0.5 gives (1, 0.5, 0.5), with alpha fixed at
// 1. It writes into the materials being worn, so ChangeMaterial must first have put on the copies.
void Tower_PropsInfo::ApplyTint(float share) {
    const Color color(math::Lerp(1.0f, changeColor_.r, share), math::Lerp(1.0f, changeColor_.g, share),
                      math::Lerp(1.0f, changeColor_.b, share), 1);
    for (const Original& original : originals_)
        if (MeshRenderer* renderer = original.renderer.TryGet())
            if (const std::shared_ptr<Material>& look = renderer->sharedMaterial()) {
                look->SetColor(TintColor, color);
                look->SetColor(RimColor, color);
            }
}

void Tower_PropsInfo::InitMaterial() {
    StopCoroutine(coTimeFlow);
    pulseShare_ = 0;
    for (const Original& original : originals_)
        if (MeshRenderer* renderer = original.renderer.TryGet())
            renderer->SetSharedMaterial(original.material);
    // Emptying the list turns HasSelectLook off, so the next SetMaterial remembers the prop's
    // materials anew.
    originals_.clear();
}

} // namespace mb
