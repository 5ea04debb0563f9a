#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class ProgressBar;

// The reloading scene after a change of profile or language: everything of the last stage goes,
// the server is asked for its time again, and a third of a second later the stage comes back.
class LoadingNextScene : public Component {
public:
    // The gauge fills at three times the frame's duration.
    static constexpr float GaugeSpeed = 3;

    Ref<ProgressBar> gauge;
    MB_FIELDS(LoadingNextScene, MB_FIELD(gauge))

protected:
    void Start() override;

private:
    static Routine GaugeRoutine(Ref<ProgressBar> gauge);
};

} // namespace mb
