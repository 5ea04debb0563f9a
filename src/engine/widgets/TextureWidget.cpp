#include "engine/widgets/TextureWidget.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/UiMesh.h"

#include <cmath>

namespace mb {
namespace {
const RegisterComponent<TextureWidget, Widget> registration("TextureWidget");
} // namespace

void TextureWidget::Fill(UiMesh& mesh, Vec4 clip, float alpha) {
    if (!texture_) return;
    Color c = color;
    c.a = alpha;
    const UiEffect effect = isGray ? UiEffect::Gray : UiEffect::Normal;
    if (round) {
        FillRound(mesh, c, effect, clip);
        return;
    }
    Vec2 corners[4];
    WorldCorners(corners);
    mesh.AddQuad(corners, UvRect(), c, texture_.get(), effect, clip);
}

// A fan of slices from the centre; each point of the outline takes the texel at the same share of
// the rectangle, so the picture is cut, not squeezed.
void TextureWidget::FillRound(UiMesh& mesh, Color color, UiEffect effect, Vec4 clip) {
    Vec2 corners[4];
    WorldCorners(corners);
    // Corners run bottom left, top left, top right, bottom right.
    const Vec2 origin = corners[0], across = corners[3] - corners[0], up = corners[1] - corners[0];
    const Rect uv = UvRect();
    auto place = [&](Vec2 share) { return origin + across * share.x + up * share.y; };
    auto map = [&](Vec2 share) { return Vec2(uv.x + share.x * uv.width, uv.y + share.y * uv.height); };
    auto rim = [](int slice) {
        const float angle = 2 * math::Pi * float(slice) / float(RoundSlices);
        return Vec2(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
    };
    const Vec2 centre{0.5f, 0.5f};
    for (int i = 0; i < RoundSlices; ++i) {
        const Vec2 a = rim(i), b = rim(i + 1);
        const Vec2 points[3] = {place(centre), place(a), place(b)};
        const Vec2 uvs[3] = {map(centre), map(a), map(b)};
        mesh.AddTriangle(points, uvs, color, texture_.get(), effect, clip);
    }
}

} // namespace mb
