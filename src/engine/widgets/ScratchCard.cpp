/*
 * Keeps the cover as a pixel texture and rubs it away by setting alpha to zero. Cover builds the
 * texture and hands it to the TextureWidget; presses and drags reach EraseAt, which clears pixels
 * and counts them in cleared_. ErasedShare divides that count by the cover's pixels, so a pixel
 * must be counted only once. Drag steps arrive as differences, so last_ holds where the brush is.
 */
#include "engine/widgets/ScratchCard.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiTexture.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {
const RegisterComponent<ScratchCard, Touchable> registration("ScratchCard", {{"Cover", &ScratchCard::Cover}});

// Adding a half rounds to the nearest step: 0.5 gives 128.
uint8_t Byte(float v) {
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

void ScratchCard::Awake() {
    Cover();
}

void ScratchCard::Cover() {
    auto* widget = GetComponent<TextureWidget>();
    if (!widget) return;
    // Rounded up so that the pixels reach the widget's edge: 250 units at 4 per pixel make 63. At
    // least one pixel each way keeps ErasedShare from dividing by zero.
    int w = std::max(1, int(std::ceil(widget->width / resolution)));
    int h = std::max(1, int(std::ceil(widget->height / resolution)));
    cover_ = std::make_shared<UiTexture>(w, h, UiTexture::Format::Rgba);
    if (!picture.empty() && (!picture_ || picture_->width() != w || picture_->height() != h))
        picture_ = Texture::FromSvgFile(picture, w, h);
    auto& px = cover_->Pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color c = CoverAt(x, y);
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
            px[i] = Byte(c.r);
            px[i + 1] = Byte(c.g);
            px[i + 2] = Byte(c.b);
            px[i + 3] = Byte(c.a);
        }
    cover_->MarkChanged();
    cleared_ = 0;
    widget->SetTexture(cover_);
    widget->uvRect = {0, 0, 1, 1};
}

Color ScratchCard::CoverAt(int x, int y) const {
    if (picture_) {
        // The picture's pixels are straight colour; a clear part shows the cover colour.
        const Color top = picture_->GetPixel(x, y);
        return Color(top.r * top.a + coverColor.r * (1 - top.a), top.g * top.a + coverColor.g * (1 - top.a),
                     top.b * top.a + coverColor.b * (1 - top.a), std::max(top.a, coverColor.a));
    }
    // Pixels with the same x + y lie on one diagonal. With a resolution of 4 and a stripe width of
    // 36, sums 0 to 8 are stripe, 9 to 17 are gap, and 18 starts the next stripe.
    const bool onStripe =
        stripeColor.a > 0 && stripeWidth > 0 && int(float(x + y) * resolution / stripeWidth) % 2 == 0;
    return onStripe ? stripeColor : coverColor;
}

float ScratchCard::ErasedShare() const {
    if (!cover_) return 0;
    return float(cleared_) / float(cover_->width() * cover_->height());
}

void ScratchCard::EraseAt(Vec2 point) {
    auto* widget = GetComponent<TextureWidget>();
    if (!widget || !cover_) return;
    Vec3 local = transform().InverseTransformPoint(Vec3(point, 0));
    Rect r = widget->LocalRect();
    // From here on everything is in cover pixels, counted from the corner of the widget's
    // rectangle: a brush of 40 units at resolution 4 has a radius of 10.
    float cx = (local.x - r.x) / resolution, cy = (local.y - r.y) / resolution;
    float radius = brushRadius / resolution;
    auto& px = cover_->Pixels();
    int w = cover_->width(), h = cover_->height();
    // The limits keep a brush that hangs over the edge inside the pixel array; one wholly outside
    // leaves the loops empty.
    for (int y = std::max(0, int(cy - radius)); y <= std::min(h - 1, int(cy + radius)); ++y)
        for (int x = std::max(0, int(cx - radius)); x <= std::min(w - 1, int(cx + radius)); ++x) {
            float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            if (dx * dx + dy * dy > radius * radius) continue;
            uint8_t& alpha = px[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3];
            // Pixels already clear are passed over, so overlapping brushes don't count them twice.
            if (alpha == 0) continue;
            alpha = 0;
            ++cleared_;
        }
    cover_->MarkChanged();
}

void ScratchCard::OnPress(bool pressed, Vec2 point) {
    if (!pressed) return;
    last_ = point;
    EraseAt(point);
    onErased.Invoke(ErasedShare());
}

// Goes back to the start of the press, because the first delta OnDrag gets is measured from there.
void ScratchCard::OnDragStart(Vec2 point) {
    last_ = point;
}

void ScratchCard::OnDrag(Vec2 delta) {
    // Brushes along the stroke, so a quick one leaves no gaps.
    Vec2 to = last_ + delta;
    // Steps are about half a brush radius apart: a 100-unit stroke with a radius of 40 takes 5
    // steps of 20. The lower limit of one unit bounds the number of steps for a tiny brush.
    int steps = std::max(1, int(math::Distance(last_, to) / std::max(brushRadius * 0.5f, 1.0f)));
    for (int i = 1; i <= steps; ++i)
        EraseAt(math::Lerp(last_, to, float(i) / float(steps)));
    last_ = to;
    onErased.Invoke(ErasedShare());
}

} // namespace mb
