#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_TowerProp.h"

#include <memory>
#include <vector>

namespace mb {

class BoxCollider;
class Material;
class MeshRenderer;
class NavMeshSourceTag;
class Props_DynamicDirecting;
class TowerAnimationListener;
class Tower_InteractionPoint;

// On the root of every prop template: which prop it is, the spots where cats use it, and the parts
// that must turn or flip back when the prop is mirrored (a clock's face, a picture's writing). While
// it is arranged the prop wears the selection look, tinted by whether it may stand where it is. One
// cat at a time uses it: the prop is busy from the start of a use to its end.
class Tower_PropsInfo : public Component {
public:
    // The parts whose boxes feed the cats' walking ground.
    std::vector<Ref<NavMeshSourceTag>> navMeshSourceTags;
    std::vector<Ref<GameObject>> ChangeRotaionWhenMirrorRotation;
    std::vector<Ref<GameObject>> ChangeScaleWhenMirrorRotation;
    // Where this prop keeps cats from the spots of others; without it, its own tap box does.
    Ref<BoxCollider> InterationRemoveBox;
    int AssetIndex = 0;
    // The cats' spots on the prop, children of its root.
    std::vector<Ref<Tower_InteractionPoint>> InteractionPoints;
    MB_FIELDS(Tower_PropsInfo, MB_FIELD(navMeshSourceTags), MB_FIELD(ChangeRotaionWhenMirrorRotation),
              MB_FIELD(ChangeScaleWhenMirrorRotation), MB_FIELD(InterationRemoveBox), MB_FIELD(AssetIndex),
              MB_FIELD(InteractionPoints))

    bool IsInteracting() const { return isInteracting_; }
    void IsInteracting(bool busy) { isInteracting_ = busy; }
    // A use starts (the cat's listener takes the spot as its focus) or ends (and lets it go).
    void SetIsInteracting(Tower_InteractionPoint* interactionPoint,
                          TowerAnimationListener* towerAnimationListener, bool rhs);
    // The prop's sheet row; none when the sheet has no such index.
    const Entity_TowerProp::Param* Entity() const;
    // The box of the direct child "collider", what a tap presses.
    BoxCollider* Collider() const;
    Props_DynamicDirecting* DynamicDirecting() const;
    void DynamicDirecting(Props_DynamicDirecting* directing);

    // The selection look on every part, over its own colours; it pulses from white to its tint and
    // back every two seconds, so the piece being arranged stands out from the room.
    void SetMaterial(const std::shared_ptr<Material>& select);
    // Every part wears a copy of the selection look over its own picture.
    void ChangeMaterial(const std::shared_ptr<Material>& select);
    // The tint the selection look pulses to: whether the piece may stand where it is.
    void _changeColor(Color color);
    // The prop's own looks back, and the pulse ends.
    void InitMaterial();
    bool HasSelectLook() const { return !originals_.empty(); }
    // How far into the pulse's tint the look is now (0 white, 1 the full tint).
    float PulseShare() const { return pulseShare_; }
    static constexpr float PulsePeriod = 2;

protected:
    void Awake() override;

private:
    static Routine TimeFlow(Ref<Tower_PropsInfo> self);
    void RaiseNavigationMarkers();
    // The look at a share of the way from white to the tint.
    void ApplyTint(float share);

    struct Original {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Material> material;
    };
    std::vector<Original> originals_;
    Color changeColor_ = Color::White();
    float pulseShare_ = 0;
    RoutineHandle coTimeFlow;
    bool isInteracting_ = false;
    mutable const Entity_TowerProp::Param* _entity = nullptr;
    mutable Ref<BoxCollider> _collider;
    Ref<Props_DynamicDirecting> dynamicDirecting_;
};

} // namespace mb
