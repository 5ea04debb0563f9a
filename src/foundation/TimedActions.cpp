/*
 * Starts small coroutines that wait, act on an object or callback, and optionally report
 * completion. The public methods wrap the file-local routines and hand them to OrvetCoroutine with
 * a key. The held-button path is separate: a press event calls PressLongButton, which replaces the
 * running repeat routine with one for the current button. That routine shares pressOn and
 * repeatingPress with the rest of the game through the group's instance.
 */
#include "foundation/TimedActions.h"

#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "foundation/MotionHelpers.h"
#include "foundation/OrvetCoroutine.h"
#include "foundation/Process.h"
#include "foundation/RandomHelpers.h"

#include <string>

namespace mb {
namespace {

constexpr float RepeatAfter = 1.0f, FasterAfter = 2.0f, RepeatStep = 0.1f;

// The callback is held by value in the coroutine, so it outlives the caller's scope, but the wait
// is a plain pointer and must still be valid when awaited. An empty action throws
// std::bad_function_call, as it is not tested the way finish is in the routines below.
Routine DelayAction(std::function<void()> action, const WaitSeconds* wait) {
    co_await wait;
    action();
}

Routine ActiveDuration(Ref<GameObject> target, const WaitSeconds* duration, const WaitSeconds* delay,
                       std::function<void()> finish) {
    co_await delay;
    // The reference is resolved anew after each wait, since the object may be destroyed in
    // between. The routine still goes on to call finish.
    if (GameObject* object = target.TryGet()) object->SetActive(true);
    co_await duration;
    if (GameObject* object = target.TryGet()) object->SetActive(false);
    if (finish) finish();
}

Routine DisableDuration(Ref<GameObject> target, const WaitSeconds* duration, const WaitSeconds* delay,
                        std::function<void()> finish) {
    co_await delay;
    // The target is used without a check after both waits, so finish must not be relied on for
    // cleanup when the object can go away first.
    target->SetActive(false);
    co_await duration;
    target->SetActive(true);
    if (finish) finish();
}

Routine RemoveParent(Ref<GameObject> target, const WaitSeconds* delay, std::function<void()> finish) {
    co_await delay;
    target->SetParent(nullptr, true);
    if (finish) finish();
}

} // namespace

TimedActions::TimedActions()
    : wait1(Process::WaitSeconds(0.1f)), wait2(Process::WaitSeconds(0.2f)),
      wait3(Process::WaitSeconds(0.3f)) {}

void TimedActions::DoDelayAction(std::string_view name, std::function<void()> action,
                                 const WaitSeconds* wait) {
    OrvetCoroutine::Start(DelayAction(std::move(action), wait),
                          "DoDelayActionCoroutine: " + std::string(name));
}

void TimedActions::DoRandomDelayAction(std::function<void()> action) {
    // The null entry is the one-frame choice. The 4 passed to GetRandom must match the number of
    // entries, so change both together.
    const WaitSeconds* choices[] = {wait1, wait2, wait3, nullptr};
    OrvetCoroutine::Start(DelayAction(std::move(action), choices[RandomHelpers::GetRandom(4)]),
                          "DoRandomDelayActionCoroutine");
}

void TimedActions::ActiveGameObjectDuration(Ref<GameObject> target, const WaitSeconds* duration,
                                            const WaitSeconds* delay, std::function<void()> finish) {
    OrvetCoroutine::Start(ActiveDuration(target, duration, delay, std::move(finish)),
                          "ActiveGameObjectDuration_Coroutine");
}

void TimedActions::DisableGameObjectDuration(Ref<GameObject> target, const WaitSeconds* duration,
                                             const WaitSeconds* delay, std::function<void()> finish) {
    OrvetCoroutine::Start(DisableDuration(target, duration, delay, std::move(finish)),
                          "DisableGameObjectDuration_Coroutine");
}

void TimedActions::RemoveParentDelay(Ref<GameObject> target, const WaitSeconds* delay,
                                     std::function<void()> finish) {
    OrvetCoroutine::Start(RemoveParent(target, delay, std::move(finish)), "RemoveParentDelay_Coroutine");
}

Routine TimedActions::InitActiveGameObject(Ref<GameObject> target) {
    target->SetActive(false);
    co_await WaitFrame{};
    target->SetActive(true);
}

void TimedActions::SetContinuousButton(Button& button) {
    button.onPress.Add([](bool pressed) {
        // Releases are ignored here because the routine itself notices when input is no longer
        // held.
        if (pressed) TimedActions::Instance().PressLongButton();
    });
}

void TimedActions::PressLongButton() {
    Ref<Button> button = Button::current();
    // A stopped routine does not reach its own last line, so the flag is cleared here first.
    // Stopping the old one keeps two presses from repeating at once.
    pressOn = false;
    if (coPressLongButton) OrvetCoroutine::Stop(coPressLongButton);
    coPressLongButton = OrvetCoroutine::Start(PressLongButtonRoutine(button), "PressLongButton_Coroutine");
}

Routine TimedActions::PressLongButtonRoutine(Ref<Button> button) {
    float held = 0;
    // The count is fixed at the start so that handlers added during the hold do not change which
    // one repeats. A missing button counts as zero, which ends the loop at the first repeat.
    size_t handlers = button ? button->onClick.Count() : 0;
    Instance().pressOn = true;
    while (Input::anyKey()) {
        if (held < RepeatAfter) {
            co_await WaitFrame{};
            // Until the first second is over, held follows real frame time, and letting go in this
            // phase ends the loop without a repeat.
            held += Time::deltaTime();
            continue;
        }
        // From here held grows by 0.1 per repeat, whatever the wait took. Starting near 1.0 it
        // passes 2.0 after roughly ten repeats, and then the wait at the bottom drops from wait2
        // to wait1.
        held += RepeatStep;
        Button* pressed = button.TryGet();
        if (!pressed || !pressed->gameObject().activeInHierarchy() || handlers == 0 ||
            pressed->onClick.Count() < handlers)
            break;
        {
            // Cleared however the handler ends.
            struct Repeating {
                Repeating() { Instance().repeatingPress = true; }
                ~Repeating() { Instance().repeatingPress = false; }
            } repeating;
            // The index cannot wrap below zero, because zero handlers left the loop above. The
            // enclosing block closes before the wait, so repeatingPress is not left set while the
            // routine is suspended.
            pressed->onClick.InvokeAt(handlers - 1);
        }
        MotionHelpers::Instance().ScaleTweenButton(pressed->gameObject());
        co_await (held > FasterAfter ? Instance().wait1 : Instance().wait2);
    }
    Instance().pressOn = false;
}

} // namespace mb
