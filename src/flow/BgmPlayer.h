#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

#include <memory>
#include <string>

namespace mb {

class AudioClip;

// A screen with music of its own: while it is shown the stage plays its clip; when it hides the
// playlist takes over again, unless the observatory waits to come back.
class BgmPlayer : public Component {
public:
    std::string clipName;
    MB_FIELDS(BgmPlayer, MB_FIELD(clipName))

    // Null when the component names no clip.
    std::shared_ptr<AudioClip> clip() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace mb
