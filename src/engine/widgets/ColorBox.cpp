/*
 * Draws the widget as one quad in its colour, with the given alpha in place of the colour's own,
 * sampling the glyph texture's solid spot.
 */
#include "engine/widgets/ColorBox.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/GlyphCache.h"

namespace mb {
namespace {
const RegisterComponent<ColorBox, Widget> registration("ColorBox");
} // namespace

void ColorBox::Fill(UiMesh& mesh, Vec4 clip, float alpha) {
    Vec2 corners[4];
    WorldCorners(corners);
    Color c = color;
    c.a = alpha;
    mesh.AddQuad(corners, GlyphCache::SolidUv(), c, GlyphCache::Texture(), UiEffect::Solid, clip);
}

} // namespace mb
