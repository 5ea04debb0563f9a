#pragma once
#include "engine/animation/PlayingClip.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mb {

// A graph of named states, each playing a clip, and the transitions between them. Read from
// content/animators/<name>.xml:
//
//     <animator name="cat">
//       <param name="Walk" type="bool"/> <param name="Cheer" type="trigger"/>
//       <state name="idle" clip="cat_idle" default="1"/> <state name="walk" clip="cat_walk" speed="1.2"/>
//       <transition from="idle" to="walk" when="Walk" duration=".15"/>
//       <transition from="walk" to="idle" when="!Walk" duration=".15"/>
//       <transition from="any" to="cheer" when="Cheer"/>
//       <transition from="cheer" to="idle" exit=".9" duration=".2" seconds="1"/>
//     </animator>
//
// Conditions: a bool or trigger by name, "!Name", or "Name>1", "Name<0.5", "Name==2" on numbers;
// several are joined with ';'. A duration is a share of the source state's length unless
// seconds="1". Triggers latch until a transition takes them.
struct AnimatorController {
    struct State {
        std::string name, clip;
        float speed = 1;
    };
    // A condition read once, so that a frame's look at the transitions parses nothing.
    struct Condition {
        enum class Test { Set, Unset, Equal, Unequal, Above, Below };
        std::string param;
        Test test = Test::Set;
        float value = 0;
    };
    struct Transition {
        std::string from, to;
        std::vector<std::string> conditions;
        // The same conditions, read.
        std::vector<Condition> tests;
        std::optional<float> exitTime;
        float duration = 0;
        bool seconds = false;
    };
    enum class ParamKind { Bool, Int, Float, Trigger };
    struct Param {
        ParamKind kind = ParamKind::Bool;
        float value = 0;
    };
    std::string name, defaultState;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::map<std::string, Param> params;

    const State* Find(const std::string& state) const;
    // A controller by name, read once; missing or malformed is a fault (and null).
    static std::shared_ptr<const AnimatorController> Get(const std::string& name);
};

class Animator : public Component {
public:
    std::string controller;
    float speed = 1;
    MB_FIELDS(Animator, MB_FIELD(controller), MB_FIELD(speed))

    // Assigns a controller at run time; the default state starts afresh.
    void SetController(const std::string& name);
    // Jumps to a state at a share of its length.
    void Play(const std::string& state, float normalizedTime = 0);
    // Enters a state and runs it at once to a share of its length, its events firing on the way,
    // and writes that pose whether or not a camera sees the body: a body drawn only into a
    // snapshot is seen by none, and the animation phase leaves its bones as they were.
    void PoseAt(const std::string& state, float normalizedTime);
    // Fades to a state over a share of the current state's length, or over seconds. Until the fade
    // ends, the current state is still the source; a second fade in the same frame replaces the first.
    void CrossFade(const std::string& state, float normalizedDuration);
    void CrossFadeInFixedTime(const std::string& state, float seconds);

    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    const std::string& currentState() const { return current_.state; }
    // Time in the current state as a share of its clip's length; grows past 1.
    double normalizedTime() const { return current_.playing.NormalizedTime(); }
    bool IsInTransition() const { return next_.has_value(); }
    const std::string* nextState() const { return next_ ? &next_->state : nullptr; }

    // Told the state's name when one is entered or left.
    Callbacks<const std::string&>& StateEntered() { return entered_; }
    Callbacks<const std::string&>& StateExited() { return exited_; }

    // Moves the graph on; the animation phase calls it for every enabled animator.
    void Step(double delta);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Running {
        std::string state;
        PlayingClip playing;
    };
    struct Fade {
        std::string state;
        PlayingClip playing;
        float length = 0, elapsed = 0;
    };
    bool Enter(Running& into, const std::string& state, float normalizedTime);
    void BeginFade(const std::string& state, float seconds);
    // A transition that may leave the current state, with the parameter each of its conditions
    // reads (null for one the graph lacks).
    struct Exit {
        const AnimatorController::Transition* transition;
        std::vector<const AnimatorController::Param*> params;
    };
    static bool Holds(const AnimatorController::Condition& condition, const AnimatorController::Param* param);
    void TakeTransition(double normalizedTime);
    // The ways out of the current state, in the graph's order; listed again only when the state or
    // the controller changes.
    const std::vector<Exit>& Exits();
    AnimatorController::Param* FindParam(const std::string& name, AnimatorController::ParamKind kind);
    const AnimatorController::Param* FindParam(const std::string& name) const;

    std::shared_ptr<const AnimatorController> graph_;
    std::map<std::string, AnimatorController::Param> params_;
    Running current_;
    std::optional<Fade> next_;
    PoseWriter pose_;
    std::vector<Exit> exits_;
    std::string exitsFrom_;
    bool exitsListed_ = false;
    Callbacks<const std::string&> entered_, exited_;
};

} // namespace mb
