/*
 * Collects the triangles of a frame into one vertex list, cut into batches. Each triangle first
 * asks SlotOf for its texture's sampler slot, which may open a new batch, and then adds its
 * vertices to the last one.
 */
#include "engine/widgets/UiMesh.h"

#include <algorithm>

namespace mb {

void UiMesh::Clear() {
    vertices_.clear();
    batches_.clear();
}

void UiMesh::Insert(std::function<void()> draw) {
    batches_.push_back({vertices_.size(), 0, {}, std::move(draw)});
}

float UiMesh::SlotOf(const UiTexture* texture) {
    if (batches_.empty()) batches_.push_back({vertices_.size(), 0, {}, {}});
    Batch* batch = &batches_.back();
    if (!texture) return 0;
    auto found = std::find(batch->textures.begin(), batch->textures.end(), texture);
    if (found != batch->textures.end()) return float(found - batch->textures.begin());
    // A ninth different texture opens a new batch, where it takes slot 0. The pointer is fetched
    // again because push_back may move the batches.
    if (int(batch->textures.size()) == MaxTexturesPerDraw) {
        batches_.push_back({vertices_.size(), 0, {}, {}});
        batch = &batches_.back();
    }
    batch->textures.push_back(texture);
    return float(batch->textures.size() - 1);
}

void UiMesh::AddTriangle(const Vec2 points[3], const Vec2 uvs[3], Color color, const UiTexture* texture,
                         UiEffect effect, Vec4 clip) {
    // This must come before the vertices are added, since a new batch takes the current vertex
    // count as its first vertex.
    float slot = SlotOf(texture);
    for (int i = 0; i < 3; ++i)
        vertices_.push_back({points[i], uvs[i], color, clip, slot, float(effect)});
    batches_.back().vertexCount += 3;
}

void UiMesh::AddQuad(const Vec2 corners[4], Rect uv, Color color, const UiTexture* texture, UiEffect effect,
                     Vec4 clip) {
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
    const Vec2 first[3] = {corners[0], corners[1], corners[2]};
    const Vec2 firstUv[3] = {uvs[0], uvs[1], uvs[2]};
    const Vec2 second[3] = {corners[0], corners[2], corners[3]};
    const Vec2 secondUv[3] = {uvs[0], uvs[2], uvs[3]};
    AddTriangle(first, firstUv, color, texture, effect, clip);
    AddTriangle(second, secondUv, color, texture, effect, clip);
}

} // namespace mb
