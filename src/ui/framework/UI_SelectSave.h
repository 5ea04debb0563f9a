#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>

namespace mb {

struct SaveChoice;

// The save chooser: when the cloud's copy of the town and this device's disagree, the player picks
// the one to keep, after a confirmation that names the copy kept and the copy lost. Child 0 is the
// cloud side and child 1 the device side, each with the count of places, the time played and the
// time saved; set_confirm is the confirmation, its child 0 the label.
class UI_SelectSave : public Component {
public:
    Ref<GameObject> set_confirm;
    MB_FIELDS(UI_SelectSave, MB_FIELD(set_confirm))

    bool selectCloud = false;

    void SetAction(std::function<void()> cloud, std::function<void()> device);
    // Writes both copies' counts and times into the two sides.
    void Fill(const SaveChoice& choice);

    // The two sides' buttons, and the confirmation's.
    void SelectCloud();
    void SelectDevice();
    void OnClickYes();
    void ConClickNo();

protected:
    void Start() override;

private:
    void Confirm(const char* keptKey, const char* lostKey);

    std::function<void()> cloudAction;
    std::function<void()> deviceAction;
};

} // namespace mb
