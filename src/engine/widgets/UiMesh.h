#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/widgets/Canvas.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mb {

class UiTexture;

// How a quad's texel becomes its colour.
enum class UiEffect : uint8_t {
    Normal, // texel times colour
    Glyph,  // coverage in the red channel times colour
    Gray,   // texel's luminance times colour
    Bright, // texel brightened, times colour
    Solid,  // the colour alone
    Cutout, // texel times colour, clear where the cut mask is clear (scratch cards)
};

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    // The clip rectangle in canvas units (x, y, xMax, yMax); fragments outside it are dropped, so
    // clipped panels cost no extra draw.
    Vec4 clip;
    float texture = 0;
    float effect = 0;
};

// The quads of one frame's widgets in drawing order, with the textures they sample. Consecutive
// quads share one draw as long as the textures fit the draw's sampler slots.
class UiMesh {
public:
    static constexpr int MaxTexturesPerDraw = 8;
    struct Batch {
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        std::vector<const UiTexture*> textures;
        // Drawn before the batch's quads: something that is not a quad (another camera's picture).
        std::function<void()> before;
    };

    void Clear();
    // Starts a new draw whose quads come after draw (another camera's picture between widgets).
    void Insert(std::function<void()> draw);
    // A quad from four corners in canvas units (bottom left, top left, top right, bottom right).
    void AddQuad(const Vec2 corners[4], Rect uv, Color color, const UiTexture* texture, UiEffect effect,
                 Vec4 clip);
    void AddTriangle(const Vec2 points[3], const Vec2 uvs[3], Color color, const UiTexture* texture,
                     UiEffect effect, Vec4 clip);
    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    size_t QuadCount() const { return vertices_.size() / 6; }

private:
    float SlotOf(const UiTexture* texture);

    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
};

// No clipping: a rectangle larger than any canvas.
inline constexpr Vec4 NoClip{-1e9f, -1e9f, 1e9f, 1e9f};

} // namespace mb
