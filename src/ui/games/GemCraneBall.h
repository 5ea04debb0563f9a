#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace mb {

class SpriteRenderer;

// A crane ball that pays gems: it wears the gem on its face, so the player sees what it is worth.
class GemCraneBall : public Component {
public:
    static constexpr int DefaultIcons = 2;
    // The picture on the ball's face.
    Ref<SpriteRenderer> iconRenderer;
    // Pictures under content/ (SVG): the small gem, then the one the ball shows.
    std::vector<std::string> icons = std::vector<std::string>(DefaultIcons);
    MB_FIELDS(GemCraneBall, MB_FIELD(iconRenderer), MB_FIELD(icons))

    static constexpr int PicturePixels = 128;

protected:
    void Start() override;
};

} // namespace mb
