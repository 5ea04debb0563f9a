/*
 * Awake switches the line to world space and remembers its widths; each Update then lays its two
 * points on the objects' world positions.
 */
#include "stage/effects/LineRendererController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace mb {
namespace {
const RegisterComponent<LineRendererController> registration("LineRendererController");
} // namespace

void LineRendererController::Awake() {
    if (!lineRenderer) lineRenderer = Ref<LineRenderer>(GetComponent<LineRenderer>());
    LineRenderer* line = lineRenderer.TryGet();
    if (!line) return;
    line->useWorldSpace = true;
    startWidth_ = line->startWidth;
    endWidth_ = line->endWidth;
}

void LineRendererController::Update() {
    LineRenderer* line = lineRenderer.TryGet();
    GameObject* from = start.TryGet();
    GameObject* to = end.TryGet();
    if (!line || !from || !to) return;
    if (GameObject* main = startMainObj.TryGet()) {
        // Scaling starts from the widths kept by Awake, since scaling the line's current ones
        // would compound: 0.02 at scale 0.5 stays at 0.01 instead of halving every frame.
        float scale = main->lossyScale().x;
        line->startWidth = startWidth_ * scale;
        line->endWidth = endWidth_ * scale;
    }
    line->SetPositions({from->position(), to->position()});
}

} // namespace mb
