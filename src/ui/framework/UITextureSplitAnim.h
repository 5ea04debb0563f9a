#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/widgets/Canvas.h"

#include <vector>

namespace mb {

// Plays a texture laid out as a grid of frames (columns by rows, read from the top left) on a
// texture widget, one pass every playTime seconds, round and round.
class UITextureSplitAnim : public Component {
public:
    Vec2 CellCount{1, 1};
    float playTime = 1;
    MB_FIELDS(UITextureSplitAnim, MB_FIELD(CellCount), MB_FIELD(playTime))

    // The frames' parts of the texture, worked out on the first frame.
    const std::vector<Rect>& Frames() const { return frames_; }
    int FrameIndex() const { return frameIndex_; }
    void Advance(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    void Show(int index);

    std::vector<Rect> frames_;
    float timePerFrame_ = 0;
    float frameTime_ = 0;
    int frameIndex_ = 0;
};

} // namespace mb
