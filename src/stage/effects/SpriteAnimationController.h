#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace mb {

class ParticleSystemController;

// Plays a sprite's frames on a sprite renderer: evenly over playTime, or each for its own wait,
// forwards or backwards, a number of passes or for ever, telling its subscribers of every frame
// change. Frame 0 is also the rest frame. Playback starts when the component becomes enabled;
// Play alone only builds the routine.
class SpriteAnimationController : public Component {
public:
    static constexpr int Endless = -1;

    bool isPlayAwake = true;
    bool isUseTimeScale = true;
    // Pictures under content/, one a frame.
    std::vector<std::string> sprites;
    Ref<SpriteRenderer> target_SpriteRenderer;
    float playTime = 1;
    int maxLoopCount = Endless;
    bool isReverse = false;
    std::vector<float> frameWaits;
    MB_FIELDS(SpriteAnimationController, MB_FIELD(isPlayAwake), MB_FIELD(isUseTimeScale), MB_FIELD(sprites),
              MB_FIELD(target_SpriteRenderer), MB_FIELD(playTime), MB_FIELD(maxLoopCount),
              MB_FIELD(isReverse), MB_FIELD(frameWaits))

    std::vector<Ref<ParticleSystemController>> subs;
    int curPlayFrameIndex = -1;

    // The playback routine; it runs only when the component starts it on becoming enabled.
    Routine Play();
    void Stop();
    const std::string& GetSprite(int index) const { return sprites.at(size_t(index)); }
    int GetCurPlayFrameIndex() const { return curPlayFrameIndex; }
    void Subscribe_ParticleSystemController(ParticleSystemController& sub);
    void UnSubscribe_ParticleSystemController(ParticleSystemController& sub);

    // The size frames are drawn at before they go on the renderer.
    static constexpr int FramePixels = 256;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Routine Playback(Ref<SpriteAnimationController> self);
    void Show(int spriteIndex);
    float FrameWait(int frame) const;

    RoutineHandle playing_;
};

} // namespace mb
