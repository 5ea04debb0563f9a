#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace mb {

class Material;
class MeshRenderer;

// On the root of every prop template: which prop it is, the spots where cats use it, and the parts
// that must turn or flip back when the prop is mirrored (a clock's face, a picture's writing). While
// it is arranged the prop wears the selection look, tinted by whether it may stand where it is.
class Tower_PropsInfo : public Component {
public:
    int AssetIndex = 0;
    // The cats' spots on the prop, children of its root.
    std::vector<Ref<GameObject>> InteractionPoints;
    std::vector<Ref<GameObject>> ChangeRotaionWhenMirrorRotation;
    std::vector<Ref<GameObject>> ChangeScaleWhenMirrorRotation;
    MB_FIELDS(Tower_PropsInfo, MB_FIELD(AssetIndex), MB_FIELD(InteractionPoints),
              MB_FIELD(ChangeRotaionWhenMirrorRotation), MB_FIELD(ChangeScaleWhenMirrorRotation))

    // The selection look on every part, over its own colours.
    void SetMaterial(const std::shared_ptr<Material>& select);
    // The tint of the selection look.
    void _changeColor(Color color);
    // The prop's own looks back.
    void InitMaterial();
    bool HasSelectLook() const { return !originals_.empty(); }

private:
    struct Original {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Material> material;
    };
    std::vector<Original> originals_;
    std::shared_ptr<Material> select_;
};

} // namespace mb
