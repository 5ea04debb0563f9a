#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string_view>

namespace mb {

class Button;

// The game manager's timed helpers, each run as a routine on the shared runner under a key that
// names it: an action after a wait, an object shown or hidden for a while, a detach after a wait,
// and a button that repeats its click while it is held. A wait of null is one frame.
class TimedActions : public MethodGroup<TimedActions> {
public:
    TimedActions();

    // The cached waits of 0.1, 0.2 and 0.3 seconds.
    const WaitSeconds* wait1;
    const WaitSeconds* wait2;
    const WaitSeconds* wait3;
    RoutineHandle coPressLongButton;
    bool pressOn = false;
    // True while a held button's handler runs again by itself, as no tap of the player's.
    bool repeatingPress = false;

    void DoDelayAction(std::string_view name, std::function<void()> action, const WaitSeconds* wait);
    // Waits 0.1, 0.2 or 0.3 seconds or a frame, chosen at random, then acts.
    void DoRandomDelayAction(std::function<void()> action);
    // Waits the delay, shows the object for the duration, hides it, then finishes; an object
    // destroyed meanwhile is simply skipped.
    void ActiveGameObjectDuration(Ref<GameObject> target, const WaitSeconds* duration,
                                  const WaitSeconds* delay, std::function<void()> finish = {});
    // The mirror image; here a destroyed object ends the routine, finish and all.
    void DisableGameObjectDuration(Ref<GameObject> target, const WaitSeconds* duration,
                                   const WaitSeconds* delay, std::function<void()> finish = {});
    // Waits, then moves the object to the scene root, keeping its place in the world.
    void RemoveParentDelay(Ref<GameObject> target, const WaitSeconds* delay,
                           std::function<void()> finish = {});
    // Hides the object, waits a frame and shows it again; the caller runs it on its own component.
    static Routine InitActiveGameObject(Ref<GameObject> target);

    // Makes a button repeat the last handler of its click list while it is held: after a second,
    // then every 0.2 seconds, and every 0.1 once it has been held for two.
    void SetContinuousButton(Button& button);
    void PressLongButton();
    void SetPressOff() { pressOn = false; }
    bool IsPressOn() const { return pressOn; }

private:
    // Reaches the group through Instance() at each step rather than holding it across waits.
    static Routine PressLongButtonRoutine(Ref<Button> button);
};

} // namespace mb
