#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace mb {

class GameObject;

// Shows one of several pictures on its object's sprite renderer by index: a place's mat in the
// forest theme's own colours, a skin's sign. An empty entry shows nothing.
class ChangeSprite : public Component {
public:
    static constexpr int DefaultEntries = 3;
    // Pictures under content/ (SVG).
    std::vector<std::string> spriteType = std::vector<std::string>(DefaultEntries);
    MB_FIELDS(ChangeSprite, MB_FIELD(spriteType))

    // Entry index, or entry 0 for an index outside the list; nothing with no entries.
    void SetSprite(int index);
    // The object's sprite renderer, looked up on first use.
    SpriteRenderer* Renderer();
    // Every ChangeSprite under root, hidden ones too, shows entry index: a place in a forest theme.
    static void SetAll(GameObject& root, int index);

    // The size pictures are drawn at.
    static constexpr int PicturePixels = 256;

private:
    Ref<SpriteRenderer> sprRenderer;
};

} // namespace mb
