#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class SpriteRenderer;

// A ball of a season's crane: while the season runs it wears that season's look, its shell and
// its mark drawn for the season ("Machine/ball<ballIndex>_<resName>", "Machine/ball_<resName>").
// A picture the season lacks leaves the ball its own.
class EventCraneBall : public Component {
public:
    int ballIndex = 0;
    Ref<SpriteRenderer> ballRenderer, iconRenderer;
    MB_FIELDS(EventCraneBall, MB_FIELD(ballIndex), MB_FIELD(ballRenderer), MB_FIELD(iconRenderer))

    static constexpr const char* BallPicture = "Machine/ball{0}_{1}";
    static constexpr const char* IconPicture = "Machine/ball_{0}";
    static constexpr int PicturePixels = 192;

    // The file under content/ that holds a machine picture: "Machine/ball_sunset" is
    // ui/machine/ball_sunset.svg.
    static std::string FileOf(const std::string& picture);

protected:
    void Start() override;
};

} // namespace mb
