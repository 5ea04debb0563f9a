#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;
class Label;
class ProgressBar;

// The first loading scene: a fresh player state, the cloud slots tidied, a two-second gauge, the
// notification permission where the system asks for it, then the stage.
class InitLoading : public Component {
public:
    enum class eRestoreStep { None, WaitStartConfirm, WaitBackUpRestore, WaitLogin, WaitDataLoad };
    // The gauge fills at half the frame's duration: two seconds in all.
    static constexpr float GaugeSpeed = 0.5f;

    Ref<ProgressBar> gauge;
    Ref<GameObject> set_processing;
    Ref<GameObject> txt_logOn;
    Ref<GameObject> bt_restore;
    MB_FIELDS(InitLoading, MB_FIELD(gauge), MB_FIELD(set_processing), MB_FIELD(txt_logOn),
              MB_FIELD(bt_restore))

    eRestoreStep restoreStep = eRestoreStep::None;
    // The restore screen, once loaded.
    Ref<GameObject> set_restore;

    void RestoreData();
    void StartRestore() {}
    void CancelRestore();
    void ServerLogOn();
    // Asks for the permission to show notifications once, where the system wants it asked, and waits
    // for the answer before the stage loads; the popup choice has no effect.
    static Routine Android_Permission_Notification(bool usePopup);

protected:
    void Awake() override;
    void Start() override;

private:
    // Fills the gauge, then waits for the tidying of the cloud slots before the forest loads.
    static Routine GaugeRoutine(Ref<ProgressBar> gauge, RoutineHandle tidying);
};

} // namespace mb
