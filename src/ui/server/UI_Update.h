#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class ProgressBar;

// The forced update: shown when this app is older than the least version the server takes. Its
// gauge fills in about three seconds, then the store page opens and the app ends; nothing else.
class UI_Update : public Component {
public:
    // The share of the gauge a second fills.
    static constexpr float FillPerSecond = 0.3f;
    static constexpr const char* TemplatePath = "UI/set_updateForce";

    Ref<ProgressBar> gauge;
    MB_FIELDS(UI_Update, MB_FIELD(gauge))

protected:
    void Start() override;

private:
    static Routine Fill(Ref<UI_Update> screen);
};

} // namespace mb
