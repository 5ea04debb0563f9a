/*
 * Steps a texture widget through a grid of frames. Start cuts the texture into rectangles and
 * shows the first; Update then feeds frame time to Advance, which moves to the next rectangle and
 * wraps after the last.
 */
#include "ui/framework/UITextureSplitAnim.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/TextureWidget.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UITextureSplitAnim> registration("UITextureSplitAnim");

} // namespace

void UITextureSplitAnim::Start() {
    // At least one column and one row keep the divisions below from dividing by zero.
    int columns = std::max(1, int(CellCount.x)), rows = std::max(1, int(CellCount.y));
    int cells = columns * rows;
    frames_.clear();
    for (int i = 0; i < cells; ++i) {
        int column = i % columns, row = i / columns;
        // Texture y runs upwards, so rows are flipped: in a 4 by 2 grid, frame 5 is column 1, row
        // 1, at (0.25, 0).
        frames_.push_back({float(column) / float(columns), float(rows - 1 - row) / float(rows),
                           1.0f / float(columns), 1.0f / float(rows)});
    }
    timePerFrame_ = playTime / float(cells);
    frameTime_ = 0;
    frameIndex_ = 0;
    Show(0);
}

void UITextureSplitAnim::Update() {
    Advance(Time::deltaTime());
}

void UITextureSplitAnim::Advance(float seconds) {
    if (frames_.empty()) return;
    if (frameTime_ < timePerFrame_) {
        frameTime_ += seconds;
        return;
    }
    frameTime_ -= timePerFrame_;
    frameIndex_ = (frameIndex_ + 1) % int(frames_.size());
    Show(frameIndex_);
}

void UITextureSplitAnim::Show(int index) {
    if (index < 0 || index >= int(frames_.size())) return;
    if (TextureWidget* widget = GetComponent<TextureWidget>()) widget->SetUvRect(frames_[size_t(index)]);
}

} // namespace mb
