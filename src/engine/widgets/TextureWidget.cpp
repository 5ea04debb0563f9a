#include "engine/widgets/TextureWidget.h"

#include "engine/core/GameObject.h"

namespace mb {
namespace {
const RegisterComponent<TextureWidget, Widget> registration("TextureWidget");
} // namespace

void TextureWidget::Fill(UiMesh& mesh, Vec4 clip, float alpha) {
    if (!texture_) return;
    Vec2 corners[4];
    WorldCorners(corners);
    Color c = color;
    c.a = alpha;
    mesh.AddQuad(corners, UvRect(), c, texture_.get(), isGray ? UiEffect::Gray : UiEffect::Normal, clip);
}

} // namespace mb
