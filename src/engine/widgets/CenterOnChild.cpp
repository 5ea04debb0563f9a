/*
 * Picks the active child whose position is nearest the panel's centre and has the scroll view
 * beside it move there. Start hooks this to the end of a drag; it can also be called by name
 * through the registered handler.
 */
#include "engine/widgets/CenterOnChild.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

#include <limits>

namespace mb {
namespace {
const RegisterComponent<CenterOnChild> registration("CenterOnChild",
                                                    {{"Recenter", &CenterOnChild::Recenter}});
} // namespace

void CenterOnChild::Start() {
    if (auto* scroll = GetComponent<ScrollView>()) scroll->onDragFinished.Add([this] { Recenter(); });
}

GameObject* CenterOnChild::Centered() const {
    // Only an id is kept, so the object is looked up at each call and the result can be null.
    return dynamic_cast<GameObject*>(Object::Find(centered_));
}

void CenterOnChild::Recenter() {
    auto* scroll = GetComponent<ScrollView>();
    auto* panel = GetComponent<Panel>();
    if (!scroll || !panel) return;
    Vec2 corners[4];
    panel->WorldCorners(corners);
    Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& child : transform().Children()) {
        if (!child->activeInHierarchy()) continue;
        Vec3 p = child->position();
        float d = math::Distance(Vec2(p.x, p.y), centre);
        // Strictly nearer, so of two children at the same distance the earlier one wins.
        if (d < best) {
            best = d;
            nearest = child.get();
        }
    }
    if (!nearest) return;
    // Stored before the listeners run, so Centered already answers with the new child inside them.
    centered_ = nearest->GetId();
    scroll->CenterOn(*nearest, false);
    onCenter.Invoke(*nearest);
}

} // namespace mb
