/*
 * Turns an atlas picture into quads or triangles in the widget's UI mesh. Fill looks the sprite
 * up, flips its texture rectangle once, then cuts the widget and texture rectangles by the same
 * shares for each drawing type. The lookup comes first: it may draw the picture into the atlas or
 * pack the atlas again.
 */
#include "engine/widgets/Sprite.h"

#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

const RegisterComponent<Sprite, Widget> registration("Sprite");

// The texture a sprite draws from, in the texture's share units, flipped as asked.
Rect Flipped(Rect uv, SpriteFlip flip) {
    // A flip starts at the far edge with a negative size: x 0.2, width 0.3 becomes x 0.5, width
    // -0.3. Part keeps working on such a rectangle.
    if (flip == SpriteFlip::Horizontally || flip == SpriteFlip::Both) {
        uv.x += uv.width;
        uv.width = -uv.width;
    }
    if (flip == SpriteFlip::Vertically || flip == SpriteFlip::Both) {
        uv.y += uv.height;
        uv.height = -uv.height;
    }
    return uv;
}

// A part of a rectangle and the same part of its texture rectangle.
Rect Part(Rect r, float x0, float y0, float x1, float y1) {
    return {r.x + x0 * r.width, r.y + y0 * r.height, (x1 - x0) * r.width, (y1 - y0) * r.height};
}

} // namespace

// The result points into the atlas's own map, which packing clears, so it must not be kept between
// frames.
const SpriteInfo* Sprite::Info(bool asShown) {
    if (sprite.empty()) return nullptr;
    SpriteAtlas* a = SpriteAtlas::TryGet(atlas);
    const SpriteInfo* info = nullptr;
    // A whole or filled picture is drawn from a copy of the size it is laid out at; sliced and
    // tiled ones keep their own size.
    const bool whole = type == SpriteType::Simple || type == SpriteType::Filled;
    if (a && asShown && whole)
        info = a->FindShown(sprite, {LocalRect().width, LocalRect().height});
    else if (a)
        info = a->Find(sprite);
    // Remembers the last missing name, so a sprite drawn every frame reports its fault once rather
    // than each time.
    if (!info && reported_ != atlas + "/" + sprite) {
        reported_ = atlas + "/" + sprite;
        Faults::Report("sprite", transform().Path(), "no sprite '" + sprite + "' in atlas '" + atlas + "'");
    }
    return info;
}

bool Sprite::HasSprite(std::string_view name) const {
    SpriteAtlas* a = SpriteAtlas::TryGet(atlas);
    return a && a->Has(name);
}

void Sprite::MakePixelPerfect() {
    // Asks for the kept sprite, since a copy drawn for the shown size carries that size instead of
    // the picture's own.
    if (const SpriteInfo* info = Info(false)) SetSize(info->size.x, info->size.y);
}

void Sprite::Quad(UiMesh& mesh, Rect r, Rect uv, Color color, const SpriteInfo&, Vec4 clip) {
    // Empty parts are expected here: a zero border, a fully squeezed middle or a fill of 0.
    if (r.width <= 0 || r.height <= 0) return;
    Vec2 corners[4];
    CornersOf(transform(), r, corners);
    UiEffect effect = isGray ? UiEffect::Gray : isBright ? UiEffect::Bright : UiEffect::Normal;
    // Fill has already found the sprite in this atlas, so the atlas exists. The texture is taken
    // after that lookup, which may have replaced it.
    mesh.AddQuad(corners, uv, color, SpriteAtlas::TryGet(atlas)->Texture(), effect, clip);
}

void Sprite::FillRadial(UiMesh& mesh, Rect r, Rect uv, Color color, const SpriteInfo&, Vec4 clip) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    // Angles run clockwise from the top; the boundary is cut at the corners so that each slice
    // between two points lies along one edge.
    constexpr float Turn = 2 * math::Pi;
    float end = amount * Turn;
    std::vector<float> angles{0, end};
    // The strict comparison adds no empty slice when the fill ends exactly on a corner. Half a
    // turn gives the angles 0, 1/8, 3/8 and 1/2 of a turn, so three triangles.
    for (float corner : {Turn / 8, 3 * Turn / 8, 5 * Turn / 8, 7 * Turn / 8})
        if (corner < end) angles.push_back(corner);
    std::sort(angles.begin(), angles.end());
    auto boundary = [&](float angle) {
        float dx = std::sin(angle), dy = std::cos(angle);
        // Stretches the direction until its larger part reaches 0.5, the edge of the unit square:
        // 1/8 of a turn lands on (1, 1).
        float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
        return Vec2(0.5f + dx * t, 0.5f + dy * t);
    };
    UiEffect effect = isGray ? UiEffect::Gray : isBright ? UiEffect::Bright : UiEffect::Normal;
    const UiTexture* texture = SpriteAtlas::TryGet(atlas)->Texture();
    auto place = [&](Vec2 share) { return ToCanvas({r.x + share.x * r.width, r.y + share.y * r.height}); };
    auto map = [&](Vec2 share) { return Vec2(uv.x + share.x * uv.width, uv.y + share.y * uv.height); };
    Vec2 centre{0.5f, 0.5f};
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = boundary(angles[i]), b = boundary(angles[i + 1]);
        // Mirroring the points makes the fill run anticlockwise from the top; the picture itself
        // is not mirrored, as place and map share the points.
        if (invert) {
            a.x = 1 - a.x;
            b.x = 1 - b.x;
        }
        const Vec2 points[3] = {place(centre), place(a), place(b)};
        const Vec2 uvs[3] = {map(centre), map(a), map(b)};
        mesh.AddTriangle(points, uvs, color, texture, effect, clip);
    }
}

void Sprite::Fill(UiMesh& mesh, Vec4 clip, float alpha) {
    const SpriteInfo* info = Info(true);
    if (!info) return;
    Color tint = color;
    // The given alpha replaces the colour's own; the two are not multiplied.
    tint.a = alpha;
    Rect r = LocalRect();
    Rect uv = Flipped(info->uv, flip);
    switch (type) {
    case SpriteType::Simple:
        Quad(mesh, r, uv, tint, *info, clip);
        break;
    case SpriteType::Sliced: {
        if (!info->HasBorder()) {
            Quad(mesh, r, uv, tint, *info, clip);
            break;
        }
        // Borders keep their size, shrunk together when the widget is smaller than both.
        Vec4 b = info->border;
        // Borders of 30 and 30 in a width of 40 give 40 / 60, so each is drawn 20 wide and the
        // middle is empty. The small floor avoids dividing by zero.
        float sx = std::min(1.0f, r.width / std::max(b.x + b.z, 1e-3f));
        float sy = std::min(1.0f, r.height / std::max(b.y + b.w, 1e-3f));
        float xs[4] = {r.x, r.x + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
        float ys[4] = {r.y, r.y + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
        // Texture cuts use the unshrunk borders, so a squeezed corner still shows all of its
        // picture.
        float us[4] = {0, b.x / info->size.x, 1 - b.z / info->size.x, 1};
        float vs[4] = {0, b.y / info->size.y, 1 - b.w / info->size.y, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                Quad(mesh, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                     Part(uv, us[i], vs[j], us[i + 1], vs[j + 1]), tint, *info, clip);
        break;
    }
    case SpriteType::Tiled: {
        Vec2 tile = info->size;
        // A tile without size would never advance the loops below.
        if (tile.x <= 0 || tile.y <= 0) break;
        for (float y = r.y; y < r.yMax() - 1e-3f; y += tile.y)
            for (float x = r.x; x < r.xMax() - 1e-3f; x += tile.x) {
                // The last tile is cut, not squeezed: 40-wide tiles across 100 give 40, 40 and 20,
                // the last showing half the picture.
                float w = std::min(tile.x, r.xMax() - x), h = std::min(tile.y, r.yMax() - y);
                Quad(mesh, {x, y, w, h}, Part(uv, 0, 0, w / tile.x, h / tile.y), tint, *info, clip);
            }
        break;
    }
    case SpriteType::Filled: {
        float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (fillDirection == FillDirection::Radial360) {
            FillRadial(mesh, r, uv, tint, *info, clip);
        } else if (fillDirection == FillDirection::Horizontal) {
            // An amount of 0.3 covers 0 to 0.3, or 0.7 to 1 when inverted; cutting both rectangles
            // alike uncovers the picture without stretching it.
            float a0 = invert ? 1 - amount : 0, a1 = invert ? 1 : amount;
            Quad(mesh, Part(r, a0, 0, a1, 1), Part(uv, a0, 0, a1, 1), tint, *info, clip);
        } else {
            float a0 = invert ? 1 - amount : 0, a1 = invert ? 1 : amount;
            Quad(mesh, Part(r, 0, a0, 1, a1), Part(uv, 0, a0, 1, a1), tint, *info, clip);
        }
        break;
    }
    }
}

} // namespace mb
