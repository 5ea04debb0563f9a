/*
 * Each Update adds the frame's time to clock_, turns it into a frame index and moves the
 * material's texture window to that cell. OnEnable rewinds the clock and picks the material, so a
 * changed instance_material counts from the next enabling. lastIndex_ spares the material a
 * rewrite while the frame stays the same.
 */
#include "stage/effects/Ef_ani_loop_simple.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace mb {
namespace {
const RegisterComponent<Ef_ani_loop_simple> registration("Ef_ani_loop_simple");
} // namespace

void Ef_ani_loop_simple::Awake() {
    renderer_ = Ref<MeshRenderer>(GetComponent<MeshRenderer>());
}

// A shown-again effect starts from its first frame.
void Ef_ani_loop_simple::OnEnable() {
    clock_ = 0;
    lastIndex_ = -1;
    MeshRenderer* renderer = renderer_.TryGet();
    if (!renderer) return;
    material_ = instance_material ? &renderer->material() : renderer->sharedMaterial().get();
}

void Ef_ani_loop_simple::Update() {
    MeshRenderer* renderer = renderer_.TryGet();
    if (!renderer || !renderer->enabled() || uvAnimationTileX <= 0 || uvAnimationTileY <= 0) return;
    if (!paused_) {
        // Dividing by the time scale undoes it: at scale 2, 0.02 s of real time arrives as 0.04
        // and counts as 0.02. At scale 0 the clock stands still, which avoids a division by zero.
        if (!timetune)
            clock_ += Time::deltaTime();
        else if (Time::timeScale() > 0)
            clock_ += Time::deltaTime() / Time::timeScale();
    }
    const int frames = uvAnimationTileX * uvAnimationTileY;
    int index = int(clock_ * framesPerSecond);
    if (loop) index %= frames;
    if (index == lastIndex_) return;
    // With loop the remainder stays below frames, so only a single run gets here.
    if (index >= frames) {
        clock_ = 0;
        if (autoDestroy) gameObject().SetActive(false);
        return;
    }
    const float tileX = 1.0f / float(uvAnimationTileX), tileY = 1.0f / float(uvAnimationTileY);
    // On a 4 by 4 sheet frame 6 is column 2, row 1, giving the offset (0.5, 0.5): rows count down
    // from the top, the offset up from the bottom.
    const int u = index % uvAnimationTileX, v = index / uvAnimationTileX;
    if (material_) {
        material_->SetTextureOffset(Vec2(float(u) * tileX, 1 - tileY - float(v) * tileY));
        material_->SetTextureScale(Vec2(tileX, tileY));
    }
    lastIndex_ = index;
}

} // namespace mb
