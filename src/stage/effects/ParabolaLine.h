#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace mb {

// An arc from a start to an end point that bends round a target lifted by TargetHeight, as a
// thrown ball's path; the points are relative to the start. On the UI layer it ignores the
// ambient light.
class ParabolaLine : public Component {
public:
    Ref<GameObject> StartTrans;
    Ref<GameObject> EndTrans;
    Ref<GameObject> TargetTrans;
    float TargetHeight = 0;
    float RadiusMul = 1;
    MB_FIELDS(ParabolaLine, MB_FIELD(StartTrans), MB_FIELD(EndTrans), MB_FIELD(TargetTrans),
              MB_FIELD(TargetHeight), MB_FIELD(RadiusMul))

    static constexpr int UiLayer = 9;
    static constexpr float Width = 0.01f;
    // A line that comes with fewer than two points is given this many.
    static constexpr int ArcPoints = 16;

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyLayerColour();

    Ref<LineRenderer> line_;
    int layer_ = -1;
    bool coloured_ = false;
};

} // namespace mb
