/*
 * Each Update bends the line between two objects as an arc round a centre derived from the target.
 * SlerpVector blends the two radii from that centre to the ends, and the result is shifted so that
 * the first point is zero. Start settles how many points the line has, and Update keeps that
 * count. The band's ambient setting is tried every frame until it succeeds, and again after a
 * layer change.
 */
#include "stage/effects/ParabolaLine.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <vector>

namespace mb {
namespace {
const RegisterComponent<ParabolaLine> registration("ParabolaLine");

// Turns a toward b through the angle between them while their lengths blend.
Vec3 SlerpVector(Vec3 a, Vec3 b, float t) {
    float la = glm::length(a), lb = glm::length(b);
    // A vector of no length has no direction, so a plain blend stands in and avoids dividing by
    // zero.
    if (la < 1e-6f || lb < 1e-6f) return glm::mix(a, b, t);
    Vec3 from = a / la, to = b / lb;
    float angle = std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f));
    Vec3 direction = from;
    if (angle > 1e-5f) {
        // The part of to at right angles to from. It vanishes for opposite vectors, which define
        // no plane to turn in, and direction then stays at from.
        Vec3 across = to - from * glm::dot(from, to);
        float acrossLength = glm::length(across);
        if (acrossLength > 1e-6f)
            direction = from * std::cos(angle * t) + across / acrossLength * std::sin(angle * t);
    }
    return direction * glm::mix(la, lb, t);
}
} // namespace

void ParabolaLine::Start() {
    line_ = Ref<LineRenderer>(GetComponent<LineRenderer>());
    LineRenderer* line = line_.TryGet();
    if (!line) return;
    line->startWidth = line->endWidth = Width;
    if (line->positions().size() < 2) line->SetPositions(std::vector<Vec3>(ArcPoints, Vec3(0)));
    layer_ = gameObject().layer();
}

// The band's material is the line's own; it appears with the line's first drawing.
void ParabolaLine::ApplyLayerColour() {
    GameObject* band = gameObject().Find("band");
    MeshRenderer* renderer = band ? band->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->sharedMaterial()) return;
    renderer->material().SetFloat("_AmbientFactor", layer_ == UiLayer ? 0.0f : 1.0f);
    coloured_ = true;
}

void ParabolaLine::Update() {
    LineRenderer* line = line_.TryGet();
    GameObject* from = StartTrans.TryGet();
    GameObject* to = EndTrans.TryGet();
    GameObject* target = TargetTrans.TryGet();
    if (!line || !from || !to || !target) return;
    if (gameObject().layer() != layer_) {
        layer_ = gameObject().layer();
        coloured_ = false;
    }
    if (!coloured_) ApplyLayerColour();
    Vec3 s = from->position(), e = to->position();
    Vec3 c = (s + e) * 0.5f;
    // RadiusMul 0 leaves the centre at the midpoint, 1 puts it on the lifted target, and larger
    // values carry it beyond.
    c += RadiusMul * (target->position() + Vec3(0, TargetHeight, 0) - c);
    const int n = int(line->positions().size());
    std::vector<Vec3> points(static_cast<size_t>(n));
    // With 16 points the last fraction is 15 / 15, exactly the end; a single point uses 0 instead
    // of dividing by zero.
    for (int i = 0; i < n; ++i)
        points[size_t(i)] = SlerpVector(s - c, e - c, n > 1 ? float(i) / float(n - 1) : 0) - (s - c);
    line->SetPositions(std::move(points));
}

} // namespace mb
