#include "engine/widgets/InterfacePicture.h"

#include "engine/core/Engine.h"
#include "engine/render/FrameSteps.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderProgram.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiMesh.h"
#include "engine/widgets/UiRenderer.h"
#include "engine/widgets/UiTexture.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace mb {
namespace {

// The picture is laid over the output in squares of this many pixels, only those the widgets reach:
// the interface covers a band at the top, one at the foot and a few buttons, not the whole screen.
constexpr int TilePixels = 32;

constexpr const char* LayVertex = R"(#version 300 es
precision highp float;
in vec3 aPosition;
uniform vec2 uSize;
void main() {
    gl_Position = vec4(aPosition.xy / uSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The picture holds the widgets premultiplied, as they blend onto the output.
constexpr const char* LayFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uPicture;
out vec4 outColor;
void main() {
    outColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
}
)";

// What a frame's widgets drew with, but for where their quads stand: two frames alike in all of it
// differ only in the pixels of the triangles that moved or changed.
struct Drawing {
    struct Batch {
        size_t first = 0, count = 0;
        std::vector<std::pair<const UiTexture*, uint64_t>> textures;
        friend bool operator==(const Batch&, const Batch&) = default;
    };
    std::vector<UiVertex> vertices;
    std::vector<Batch> batches;
    Rect view;
    Vec2 canvas{0};
    int width = 0, height = 0;
    unsigned context = 0;

    bool Alike(const Drawing& other) const {
        return batches == other.batches && view == other.view && canvas == other.canvas &&
               width == other.width && height == other.height && context == other.context &&
               vertices.size() == other.vertices.size();
    }
};

// A box of pixels, from its lower left corner up to (not including) its upper right one.
struct PixelBox {
    int left = 0, bottom = 0, right = 0, top = 0;
    bool Empty() const { return right <= left || top <= bottom; }
    void Add(const PixelBox& other) {
        if (other.Empty()) return;
        if (Empty()) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        bottom = std::min(bottom, other.bottom);
        right = std::max(right, other.right);
        top = std::max(top, other.top);
    }
};

struct State {
    Drawing last;
    // Whether the picture holds `last`.
    bool kept = false;
    InterfacePicture::Drawn drawn = InterfacePicture::Drawn::Widgets;
    std::unique_ptr<RenderTarget> picture;
    std::unique_ptr<ShaderProgram> lay;
    Mesh tiles;
};

State& S() {
    static State state;
    return state;
}

const bool reset = [] {
    Engine::OnReset([] {
        State& s = S();
        s.last = {};
        s.kept = false;
        s.drawn = InterfacePicture::Drawn::Widgets;
        s.picture.reset();
    });
    return true;
}();

// A picture can stand for widgets that draw nothing but quads from textures of their own: another
// camera's picture, or a model drawn between the widgets, changes without telling.
bool Keepable(const UiMesh& mesh) {
    for (const UiMesh::Batch& batch : mesh.Batches()) {
        if (batch.before) return false;
        for (const UiTexture* texture : batch.textures)
            if (texture->IsExternal()) return false;
    }
    return true;
}

Drawing DrawingOf(const UiMesh& mesh) {
    Drawing drawing;
    drawing.vertices = mesh.Vertices();
    for (const UiMesh::Batch& batch : mesh.Batches()) {
        Drawing::Batch& kept = drawing.batches.emplace_back();
        kept.first = batch.firstVertex;
        kept.count = batch.vertexCount;
        for (const UiTexture* texture : batch.textures)
            kept.textures.emplace_back(texture, texture->revision());
    }
    drawing.view = Canvas::Viewport();
    drawing.canvas = Canvas::Size();
    drawing.width = Graphics::Output().width();
    drawing.height = Graphics::Output().height();
    drawing.context = Graphics::ContextGeneration();
    return drawing;
}

// The pixels a triangle may touch: all lie inside its box, widened to whole pixels.
PixelBox BoxOf(const UiVertex* corners, const Drawing& drawing) {
    const Vec2 half = drawing.canvas * 0.5f;
    const Rect& view = drawing.view;
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = corners[i].position;
        const float x = view.x + (p.x / half.x * 0.5f + 0.5f) * view.width;
        const float y = view.y + (p.y / half.y * 0.5f + 0.5f) * view.height;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    auto clampTo = [](float v, int most) { return int(std::clamp(v, 0.0f, float(most))); };
    return {clampTo(std::floor(left) - 1, drawing.width), clampTo(std::floor(bottom) - 1, drawing.height),
            clampTo(std::ceil(right) + 1, drawing.width), clampTo(std::ceil(top) + 1, drawing.height)};
}

// The pixels of every triangle that moved or changed between two alike drawings, where it was and
// where it is.
PixelBox Changed(const Drawing& before, const Drawing& now) {
    PixelBox changed;
    const std::vector<UiVertex>& a = before.vertices;
    const std::vector<UiVertex>& b = now.vertices;
    for (size_t i = 0; i + 2 < b.size(); i += 3) {
        if (std::memcmp(&a[i], &b[i], 3 * sizeof(UiVertex)) == 0) continue;
        changed.Add(BoxOf(&a[i], before));
        changed.Add(BoxOf(&b[i], now));
    }
    return changed;
}

// The squares of the output that the widgets' triangles reach, as runs along each row of squares.
void LayTiles(const Drawing& drawing) {
    const int across = (drawing.width + TilePixels - 1) / TilePixels;
    const int down = (drawing.height + TilePixels - 1) / TilePixels;
    std::vector<bool> reached(size_t(across) * size_t(down), false);
    const std::vector<UiVertex>& corners = drawing.vertices;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const PixelBox box = BoxOf(&corners[i], drawing);
        if (box.Empty()) continue;
        for (int y = box.bottom / TilePixels; y <= (box.top - 1) / TilePixels; ++y)
            for (int x = box.left / TilePixels; x <= (box.right - 1) / TilePixels; ++x)
                reached[size_t(y) * size_t(across) + size_t(x)] = true;
    }
    Mesh& tiles = S().tiles;
    tiles.Vertices().clear();
    tiles.Indices().clear();
    auto addRun = [&](int from, int to, int row) {
        const float x0 = float(from * TilePixels), x1 = float(std::min(drawing.width, to * TilePixels));
        const float y0 = float(row * TilePixels),
                    y1 = float(std::min(drawing.height, (row + 1) * TilePixels));
        const auto base = uint32_t(tiles.Vertices().size());
        for (Vec2 corner : {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)})
            tiles.Vertices().push_back({.position = Vec3(corner, 0)});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
            tiles.Indices().push_back(base + k);
    };
    for (int y = 0; y < down; ++y)
        for (int x = 0; x < across;) {
            auto at = [&](int column) { return reached[size_t(y) * size_t(across) + size_t(column)]; };
            if (!at(x)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < across && at(end))
                ++end;
            addRun(x, end, y);
            x = end;
        }
    tiles.Changed();
}

// The widgets into the picture, from clear, within the box: it holds them premultiplied, as they
// would have blended onto the output.
void Keep(const UiMesh& mesh, const PixelBox& box) {
    State& s = S();
    RenderTarget& output = Graphics::Output();
    if (!s.picture || !s.picture->Fits(output.width(), output.height(), 1))
        s.picture = std::make_unique<RenderTarget>(output.width(), output.height(), 1);
    s.picture->Bind();
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
    s.picture->Clear(0, 0, 0, 0, true, false);
    UiRenderer::Draw(mesh);
    glDisable(GL_SCISSOR_TEST);
    output.Bind();
}

void Lay() {
    State& s = S();
    if (s.tiles.Indices().empty()) return;
    if (!s.lay) s.lay = std::make_unique<ShaderProgram>("interface picture", LayVertex, LayFragment);
    RenderTarget& output = Graphics::Output();
    output.Bind();
    if (!s.lay->Use()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.picture->ColorTexture());
    s.lay->SetInt("uPicture", 0);
    s.lay->Set("uSize", Vec2(float(output.width()), float(output.height())));
    s.tiles.Draw();
}

} // namespace

void InterfacePicture::Draw(const UiMesh& mesh) {
    State& s = S();
    Drawing drawing = DrawingOf(mesh);
    if (mesh.Batches().empty() || !Keepable(mesh)) {
        s.kept = false;
        s.last = std::move(drawing);
        s.drawn = Drawn::Widgets;
        UiRenderer::Draw(mesh);
        return;
    }
    if (s.kept && drawing.Alike(s.last)) {
        const PixelBox changed = Changed(s.last, drawing);
        s.drawn = changed.Empty() ? Drawn::Laid : Drawn::Mended;
        if (!changed.Empty()) {
            Keep(mesh, changed);
            LayTiles(drawing);
        }
    } else {
        s.drawn = Drawn::Kept;
        Keep(mesh, {0, 0, drawing.width, drawing.height});
        LayTiles(drawing);
    }
    s.kept = true;
    s.last = std::move(drawing);
    FrameSteps::End("interface picture");
    Lay();
}

InterfacePicture::Drawn InterfacePicture::LastDrawn() {
    return S().drawn;
}

} // namespace mb
