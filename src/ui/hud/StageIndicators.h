#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;
class Panel;

// The stage HUD's small switches: the tester button and the hidden switch that opens the tester
// panel, the notice marker, the game's sign, and the flags of today's event and of the more-games dot.
class StageIndicators : public MethodGroup<StageIndicators> {
public:
    // The panel opens from the fourth press of the hidden switch on.
    static constexpr int HiddenPresses = 4;
    static constexpr const char* MasterTemplate = "UI/set_master";

    // Shows the tester button exactly for a tester; the server's tester answer calls it.
    void DisplayTesterBtn();
    void SetActiveHid();
    void OnClick_Hidden();
    bool IsOpenMaster() const;
    int HiddenCount() const { return hiddenCount; }

    void NoticeOn(bool on);
    void SetEventDeny(bool on) { dontShowTodayEvent = on; }
    void SetMoregameOff();
    // Shows or hides the game's sign; its panel carries the fade. The name on it is the language's own.
    Panel* ShowLogo(bool on);

    // Whether the player is one of the game's testers, whom the server marks so.
    static bool IsTester();

    Ref<GameObject> bt_Tester, bt_notice, set_master, logo;
    // The beginner event is not shown by itself again today.
    bool dontShowTodayEvent = false;

private:
    int hiddenCount = 0;
};

} // namespace mb
