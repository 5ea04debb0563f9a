#pragma once
#include "engine/widgets/Widget.h"

#include <memory>
#include <string>

namespace mb {

class UiTexture;

// A whole texture on the canvas, or the part of it uvRect names (x, y, width, height in shares):
// a photo, a render of a model, another camera's picture inside a screen. With a material of its
// own it can be drawn grey. A round one shows only the ellipse inside its rectangle, as a portrait
// inside a round frame, so that the picture's square background stays within the frame.
class TextureWidget : public Widget {
public:
    Vec4 uvRect{0, 0, 1, 1};
    std::string material;
    bool isGray = false;
    bool round = false;
    MB_FIELDS_OF(TextureWidget, Widget, MB_FIELD(uvRect), MB_FIELD(material), MB_FIELD(isGray),
                 MB_FIELD(round))

    void SetTexture(std::shared_ptr<UiTexture> texture) { texture_ = std::move(texture); }
    const std::shared_ptr<UiTexture>& texture() const { return texture_; }
    void SetUvRect(Rect r) { uvRect = {r.x, r.y, r.width, r.height}; }
    Rect UvRect() const { return {uvRect.x, uvRect.y, uvRect.z, uvRect.w}; }
    // Grey needs a material of its own; without one the widget stays as it is.
    void GrayScale(bool gray) { isGray = gray && !material.empty(); }
    bool IsGrayScale() const { return isGray; }

    void Fill(UiMesh& mesh, Vec4 clip, float alpha) override;

    // Slices of a round widget's outline: fine enough that no corner shows on a portrait.
    static constexpr int RoundSlices = 48;

private:
    void FillRound(UiMesh& mesh, Color color, UiEffect effect, Vec4 clip);

    std::shared_ptr<UiTexture> texture_;
};

} // namespace mb
