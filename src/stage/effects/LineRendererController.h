#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace mb {

// Keeps a line stretched between two points, a fishing line from rod tip to float; with a main
// object its width follows that object's scale.
class LineRendererController : public Component {
public:
    Ref<GameObject> start;
    Ref<GameObject> end;
    Ref<GameObject> startMainObj;
    Ref<LineRenderer> lineRenderer;
    MB_FIELDS(LineRendererController, MB_FIELD(start), MB_FIELD(end), MB_FIELD(startMainObj),
              MB_FIELD(lineRenderer))

protected:
    void Awake() override;
    void Update() override;

private:
    float startWidth_ = 0, endWidth_ = 0;
};

} // namespace mb
