#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace mb {

// Gives a mesh the outline width of the present screen, so that its ink matches the stage's.
class SetOutLine : public Component {
public:
    Ref<MeshRenderer> renderer;
    MB_FIELDS(SetOutLine, MB_FIELD(renderer))

protected:
    void Start() override;
};

} // namespace mb
