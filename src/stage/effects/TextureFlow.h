#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace mb {

class MeshRenderer;

// Slides a mesh's texture across it, as water runs in a stream: the offset moves by animRate a
// second, on the renderer's own copy of its material.
class TextureFlow : public Component {
public:
    Vec2 animRate{1, 1};
    MB_FIELDS(TextureFlow, MB_FIELD(animRate))

protected:
    void Start() override;
    void Update() override;

private:
    MeshRenderer* Renderer() const;
};

} // namespace mb
