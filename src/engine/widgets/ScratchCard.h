#pragma once
#include "engine/core/Callbacks.h"
#include "engine/core/Color.h"
#include "engine/widgets/Touchable.h"

#include <memory>
#include <string>

namespace mb {

class Texture;
class UiTexture;

// A cover over a prize that the player rubs away. It draws through the texture widget on its
// object, which it fills with the cover colour, crossed by diagonal stripes of the stripe colour
// when that is not clear, as foil is, or with a picture (an SVG under content/) laid over the cover
// colour; pressing and dragging clear a round brush, and the erased share (0 to 1) is told to
// onErased after each stroke.
class ScratchCard : public Touchable {
public:
    Color coverColor{0.788f, 0.769f, 0.753f, 1};
    Color stripeColor = Color::Clear();
    // Canvas units across one stripe and the gap after it.
    float stripeWidth = 36;
    float brushRadius = 40;
    // Canvas units per cover pixel.
    float resolution = 4;
    std::string picture;
    MB_FIELDS_OF(ScratchCard, Touchable, MB_FIELD(coverColor), MB_FIELD(stripeColor), MB_FIELD(stripeWidth),
                 MB_FIELD(brushRadius), MB_FIELD(resolution), MB_FIELD(picture))

    Callbacks<float> onErased;

    float ErasedShare() const;
    // Covers it all again.
    void Cover();
    // Clears a brush at a canvas point.
    void EraseAt(Vec2 point);

    bool TakesDrag(Vec2) const override { return isActiveAndEnabled(); }

protected:
    void Awake() override;
    void OnPress(bool pressed, Vec2 point) override;
    void OnDragStart(Vec2 point) override;
    void OnDrag(Vec2 delta) override;

private:
    // The cover's colour at a pixel: the picture over the cover colour, or the foil's stripes.
    Color CoverAt(int x, int y) const;

    std::shared_ptr<UiTexture> cover_;
    std::shared_ptr<Texture> picture_;
    int cleared_ = 0;
    Vec2 last_{0};
};

} // namespace mb
