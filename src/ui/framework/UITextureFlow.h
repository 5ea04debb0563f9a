#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace mb {

// Slides a texture widget's picture across it without end, as water or clouds drift: the shown
// part moves by animRate (texture widths and heights a second) and wraps round.
class UITextureFlow : public Component {
public:
    Vec2 animRate{1, 1};
    MB_FIELDS(UITextureFlow, MB_FIELD(animRate))

    // Moves the shown part on by that many seconds.
    void Advance(float seconds);

protected:
    void Update() override;
};

} // namespace mb
