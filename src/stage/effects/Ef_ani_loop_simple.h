#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class Material;
class MeshRenderer;

// A flipbook on a material: a sheet of X by Y frames shown in turn at a frame rate, top row first,
// once (hiding its object at the end when autoDestroy) or round and round.
class Ef_ani_loop_simple : public Component {
public:
    int uvAnimationTileX = 4;
    int uvAnimationTileY = 4;
    float framesPerSecond = 20;
    bool loop = false;
    bool autoDestroy = true;
    bool instance_material = false;
    // Runs on real time, so that a sped-up game leaves the effect at its pace.
    bool timetune = false;
    MB_FIELDS(Ef_ani_loop_simple, MB_FIELD(uvAnimationTileX), MB_FIELD(uvAnimationTileY),
              MB_FIELD(framesPerSecond), MB_FIELD(loop), MB_FIELD(autoDestroy), MB_FIELD(instance_material),
              MB_FIELD(timetune))

    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    // The frame on show, -1 before the first.
    int shownIndex() const { return lastIndex_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Ref<MeshRenderer> renderer_;
    Material* material_ = nullptr;
    float clock_ = 0;
    int lastIndex_ = -1;
    bool paused_ = false;
};

} // namespace mb
