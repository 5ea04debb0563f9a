#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <memory>

namespace mb {

class Texture;

// A flat picture standing in the world: tree clumps round the town, marks over places. It is a quad
// of width x height in its object's x-y plane with its pivot at the bottom middle, drawn unlit in
// the transparent queue, sorted by sorting layer, then order, then distance. It turns to face the
// main camera when asked.
class SpriteRenderer : public Component {
public:
    float width = 1, height = 1;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool faceCamera = true;
    MB_FIELDS(SpriteRenderer, MB_FIELD(width), MB_FIELD(height), MB_FIELD(sortingLayer),
              MB_FIELD(sortingOrder), MB_FIELD(faceCamera))

    // A null texture shows nothing; so does a renderer that was never given one.
    void SetTexture(std::shared_ptr<Texture> texture);
    // Refits the quad after width or height changed.
    void Refresh();

protected:
    // A renderer given no picture yet draws nothing.
    void Awake() override;
    void LateUpdate() override;
};

} // namespace mb
