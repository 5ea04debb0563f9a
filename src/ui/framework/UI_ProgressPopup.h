#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace mb {

class Label;
class ProgressBar;
class Work;

// How long a work place's timed effect still runs: a gauge that empties by the second and closes
// the popup when the effect is over.
class UI_ProgressPopup : public Component {
public:
    Ref<ProgressBar> gauge;
    Ref<Label> txt_time;
    MB_FIELDS(UI_ProgressPopup, MB_FIELD(gauge), MB_FIELD(txt_time))

    void SetWork(std::shared_ptr<Work> work, int maxValue);
    void CloseUI();
    void OnStartUI() {}
    void OnCloseUI() {}

private:
    Routine GaugePlay(std::shared_ptr<Work> work, int maxValue);
    RoutineHandle running;
};

} // namespace mb
