/*
 * Runs a state machine read from XML: states name clips, and transitions between them depend on
 * parameters and exit times. The parsed graph is cached and shared, while each Animator has its
 * own parameter values, current state and at most one fade. Step, called by AnimationSystem while
 * the component is enabled, advances the clips, may start a transition, finishes a fade and then
 * writes the pose. Play switches at once; CrossFade and transitions go through BeginFade, and the
 * target becomes the current state only when the fade ends. Clip events and state handlers can run
 * in the middle of this work.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

#include <pugixml.hpp>

#include <stdexcept>
#include <string_view>

namespace mb {
namespace {

const RegisterComponent<Animator> registration("Animator");

std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

struct ResetHook {
    ResetHook() {
        Engine::OnReset([] { Cache().clear(); });
    }
} resetHook;

const std::map<std::string, AnimatorController::ParamKind> ParamKinds = {
    {"bool", AnimatorController::ParamKind::Bool},
    {"int", AnimatorController::ParamKind::Int},
    {"float", AnimatorController::ParamKind::Float},
    {"trigger", AnimatorController::ParamKind::Trigger},
};

// "Name", "!Name", or a number's comparison: "Name==2", "Name!=2", "Name>1", "Name<0.5".
AnimatorController::Condition ReadCondition(const std::string& condition, const std::string& path) {
    using Test = AnimatorController::Condition::Test;
    struct Comparison {
        std::string_view op;
        Test test;
    };
    static constexpr Comparison Comparisons[] = {
        {"==", Test::Equal}, {"!=", Test::Unequal}, {">", Test::Above}, {"<", Test::Below}};
    // The first operator in table order that occurs in the text decides. Looking for these before
    // a leading "!" is what keeps "Name!=2" a comparison and "!Name" a negation.
    for (const Comparison& c : Comparisons) {
        size_t at = condition.find(c.op);
        if (at == std::string::npos) continue;
        float value = 0;
        // The added 0 gives stof a digit to start from, so "Name>" reads "0" instead of throwing
        // invalid_argument, and "Name==2" reads "02" as 2. A number out of range is reported and
        // leaves the value at 0.
        try {
            // A bare or odd number after the sign reads as far as it is a number, else as 0.
            value = std::stof("0" + condition.substr(at + c.op.size()));
        } catch (const std::out_of_range&) {
            Faults::Report("animator", path, "the number in '" + condition + "' is out of range");
        }
        return {condition.substr(0, at), c.test, value};
    }
    if (!condition.empty() && condition[0] == '!') return {condition.substr(1), Test::Unset};
    return {condition, Test::Set};
}

std::shared_ptr<AnimatorController> Read(const std::string& name) {
    std::string path = "animators/" + name + ".xml";
    auto text = Content::ReadText(path);
    if (!text) {
        Faults::Report("animator", path, "missing animator");
        return nullptr;
    }
    pugi::xml_document document;
    auto parsed = document.load_string(text->c_str());
    pugi::xml_node root = document.child("animator");
    if (!parsed || !root) {
        Faults::Report("animator", path, parsed ? "no <animator> element" : parsed.description());
        return nullptr;
    }
    auto graph = std::make_shared<AnimatorController>();
    graph->name = name;
    for (pugi::xml_node p : root.children("param")) {
        auto kind = ParamKinds.find(p.attribute("type").as_string("bool"));
        if (kind == ParamKinds.end()) {
            Faults::Report("animator", path,
                           std::string("unknown parameter type of ") + p.attribute("name").value());
            // The parameter is left out of the graph, so setting it later reports a fault and
            // conditions on it read 0.
            continue;
        }
        graph->params[p.attribute("name").value()] = {kind->second, p.attribute("value").as_float(0)};
    }
    for (pugi::xml_node s : root.children("state")) {
        graph->states.push_back(
            {s.attribute("name").value(), s.attribute("clip").value(), s.attribute("speed").as_float(1)});
        // The first state serves as the default until one is marked; if several are marked, the
        // last wins.
        if (s.attribute("default").as_bool() || graph->defaultState.empty())
            graph->defaultState = graph->states.back().name;
    }
    for (pugi::xml_node t : root.children("transition")) {
        AnimatorController::Transition transition;
        transition.from = t.attribute("from").value();
        transition.to = t.attribute("to").value();
        for (std::string_view c : codec::SplitList(t.attribute("when").value(), ';'))
            if (!c.empty()) {
                // The raw text is kept beside the parsed test because TakeTransition uses it to
                // find the triggers to clear.
                transition.conditions.emplace_back(c);
                transition.tests.push_back(ReadCondition(transition.conditions.back(), path));
            }
        // Without the attribute the exit time stays unset, and the transition may be taken at any
        // point of the clip.
        if (t.attribute("exit")) transition.exitTime = t.attribute("exit").as_float();
        transition.duration = t.attribute("duration").as_float(0);
        transition.seconds = t.attribute("seconds").as_bool(false);
        // The transition is kept even so; if it is taken, Enter reports the state again and the
        // current one goes on.
        if (!graph->Find(transition.to))
            Faults::Report("animator", path, "a transition to the missing state '" + transition.to + "'");
        graph->transitions.push_back(std::move(transition));
    }
    return graph;
}

} // namespace

const AnimatorController::State* AnimatorController::Find(const std::string& state) const {
    for (const State& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::Get(const std::string& name) {
    auto it = Cache().find(name);
    if (it != Cache().end()) return it->second;
    auto graph = Read(name);
    // A null result is cached as well, so a bad file is reported once until the engine resets.
    Cache()[name] = graph;
    return graph;
}

void Animator::Awake() {
    // A controller already given through SetController isn't loaded again, which would reset its
    // parameters and state.
    if (!controller.empty() && !graph_) SetController(controller);
}

void Animator::OnEnable() {
    AnimationSystem::Add(this);
}

void Animator::OnDisable() {
    AnimationSystem::Remove(this);
    // Nothing steps it now to tell its parts when it comes near.
    pose_.Release();
}

void Animator::SetController(const std::string& name) {
    controller = name;
    graph_ = AnimatorController::Get(name);
    // Parameters are copied from the shared graph, so each animator starts from the file's values
    // and changes only its own.
    params_ = graph_ ? graph_->params : decltype(params_){};
    // The ways out point into the graph and its parameters, both new.
    exitsListed_ = false;
    next_.reset();
    // The old state is dropped without an exit call. If the graph is missing, the state stays
    // empty and Step does nothing.
    current_ = {};
    if (graph_ && Enter(current_, graph_->defaultState, 0)) entered_.Invoke(current_.state);
}

// Prepares a state without making it current or calling handlers. On failure the target is
// untouched, which lets callers give up without losing what is playing. A state whose clip can't
// be loaded still succeeds, with a null clip.
bool Animator::Enter(Running& into, const std::string& state, float normalizedTime) {
    const AnimatorController::State* s = graph_ ? graph_->Find(state) : nullptr;
    if (!s) {
        Faults::Report("animator", gameObject().Path(), "no state '" + state + "' in " + controller);
        return false;
    }
    into.state = state;
    into.playing = PlayingClip{AnimationClip::Get(s->clip)};
    into.playing.speed = s->speed;
    // A normalized time of .5 in a 2 second clip starts it at 1 second.
    if (into.playing.clip && normalizedTime > 0)
        into.playing.time = double(normalizedTime * into.playing.clip->length);
    return true;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    Running running;
    if (!Enter(running, state, normalizedTime)) return;
    // The old name is copied first because current_ is overwritten before the handlers run. They
    // therefore see the new state already in place and any fade cancelled.
    std::string left = current_.state;
    next_.reset();
    current_ = std::move(running);
    if (!left.empty()) exited_.Invoke(left);
    entered_.Invoke(current_.state);
}

void Animator::PoseAt(const std::string& state, float normalizedTime) {
    Play(state);
    PlayingClip& playing = current_.playing;
    // Play may have failed, or one of its handlers may have moved on to another state; in both
    // cases this pose no longer applies.
    if (current_.state != state || !playing.clip) return;
    // The time is divided by the state's speed: for .5 of a 2 second clip at speed 2, Advance gets
    // .5 seconds. Speed 0 counts as 1 to avoid dividing by zero.
    const double speed = playing.speed != 0 ? double(playing.speed) : 1.0;
    // Advancing can destroy the object, so this handle is tested before the pose is written.
    Ref<GameObject> self(&gameObject());
    playing.Advance(double(normalizedTime) * double(playing.clip->length) / speed, gameObject());
    if (self) pose_.Write(gameObject(), {&current_.playing});
}

void Animator::BeginFade(const std::string& state, float seconds) {
    Running running;
    if (!Enter(running, state, 0)) return;
    // A fade already under way is replaced, and its target is never entered. The current clip
    // keeps playing until the new fade completes.
    next_ = Fade{running.state, running.playing, std::max(seconds, 0.0f), 0};
}

void Animator::CrossFade(const std::string& state, float normalizedDuration) {
    // The duration is a share of the current clip, not of the target: .25 of a 2 second clip fades
    // for .5 seconds. With no current clip the fade has length 0.
    float length = current_.playing.clip ? current_.playing.clip->length : 0;
    BeginFade(state, normalizedDuration * length);
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds) {
    BeginFade(state, seconds);
}

// The setters use this strict lookup, where a missing name or a wrong kind is a fault. The getters
// use the lenient one below, which ignores kind and stays silent, so they answer false or 0 for an
// unknown name.
AnimatorController::Param* Animator::FindParam(const std::string& name, AnimatorController::ParamKind kind) {
    auto it = params_.find(name);
    if (it == params_.end() || it->second.kind != kind) {
        Faults::Report("animator", gameObject().Path(),
                       "no parameter '" + name + "' of that kind in " + controller);
        return nullptr;
    }
    return &it->second;
}

const AnimatorController::Param* Animator::FindParam(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = FindParam(name, AnimatorController::ParamKind::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = FindParam(name, AnimatorController::ParamKind::Int)) p->value = float(value);
}
void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = FindParam(name, AnimatorController::ParamKind::Float)) p->value = value;
}
void Animator::SetTrigger(const std::string& name) {
    // A trigger stays set until a transition that names it is taken or ResetTrigger clears it, so
    // it can be set ahead of the state that waits for it.
    if (auto* p = FindParam(name, AnimatorController::ParamKind::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = FindParam(name, AnimatorController::ParamKind::Trigger)) p->value = 0;
}
bool Animator::GetBool(const std::string& name) const {
    auto* p = FindParam(name);
    return p && p->value != 0;
}
int Animator::GetInteger(const std::string& name) const {
    auto* p = FindParam(name);
    // Numbers are stored as floats, and the cast drops the fraction: 2.7 reads as 2.
    return p ? int(p->value) : 0;
}
float Animator::GetFloat(const std::string& name) const {
    auto* p = FindParam(name);
    return p ? p->value : 0.0f;
}

bool Animator::Holds(const AnimatorController::Condition& condition, const AnimatorController::Param* param) {
    using Test = AnimatorController::Condition::Test;
    // An unknown parameter counts as 0, so "!Name" and "Name==0" hold for it.
    const float v = param ? param->value : 0;
    switch (condition.test) {
    case Test::Set:
        return v != 0;
    case Test::Unset:
        return v == 0;
    case Test::Equal:
        return v == condition.value;
    case Test::Unequal:
        return v != condition.value;
    case Test::Above:
        return v > condition.value;
    case Test::Below:
        return v < condition.value;
    }
    return false;
}

const std::vector<Animator::Exit>& Animator::Exits() {
    // The list is reused while the state's name stays the same. It stores pointers to the
    // parameters, not their values, so a changed value is seen without rebuilding.
    if (exitsListed_ && exitsFrom_ == current_.state) return exits_;
    exitsListed_ = true;
    exitsFrom_ = current_.state;
    exits_.clear();
    for (const auto& t : graph_->transitions) {
        if (t.from != current_.state && t.from != "any") continue;
        // Without this, an "any" transition whose condition stays true would restart its own
        // target again and again. A transition that names the current state as both ends is still
        // allowed.
        if (t.from == "any" && t.to == current_.state) continue;
        // Parameters are added in the order of the tests, because TakeTransition pairs the two by
        // index.
        Exit exit{&t, {}};
        for (const AnimatorController::Condition& c : t.tests)
            exit.params.push_back(FindParam(c.param));
        exits_.push_back(std::move(exit));
    }
    return exits_;
}

// The first transition out of the current state (or out of any) whose conditions hold and whose
// exit time, if it has one, has been reached.
void Animator::TakeTransition(double normalizedTime) {
    // While a fade runs no other transition starts, and triggers set meanwhile wait.
    if (!graph_ || next_) return;
    for (const Exit& exit : Exits()) {
        const AnimatorController::Transition& t = *exit.transition;
        if (t.exitTime && normalizedTime < double(*t.exitTime)) continue;
        // A transition without conditions holds as soon as its exit time, if any, is reached.
        bool holds = true;
        for (size_t i = 0; i < t.tests.size(); ++i)
            holds = holds && Holds(t.tests[i], exit.params[i]);
        if (!holds) continue;
        // Only triggers named plainly are cleared: "!Jump" or "Jump==1" doesn't match a
        // parameter's name. Triggers of transitions that weren't taken keep their value.
        for (const std::string& c : t.conditions)
            if (auto it = params_.find(c);
                it != params_.end() && it->second.kind == AnimatorController::ParamKind::Trigger)
                it->second.value = 0;
        float length = current_.playing.clip ? current_.playing.clip->length : 0;
        // For a 2 second clip, a duration of .25 means .25 seconds if marked as seconds and .5
        // seconds otherwise.
        BeginFade(t.to, t.seconds ? t.duration : t.duration * length);
        return;
    }
}

void Animator::Step(double delta) {
    if (!graph_) return;
    // Each Advance may run events that destroy this object, so the handle is checked before any
    // member is touched again.
    Ref<GameObject> self(&gameObject());
    // The animator's speed scales the fade as well as the clips, so at speed 0 a running fade
    // stands still.
    double scaled = delta * double(speed);
    current_.playing.Advance(scaled, gameObject());
    if (!self) return;
    if (next_) {
        next_->playing.Advance(scaled, gameObject());
        if (!self) return;
        next_->elapsed += float(scaled);
    }
    // This comes after the fade's time has been added, so a fade begun here starts from 0 elapsed.
    // One of length 0 passes the next test at once and switches state in the same step.
    TakeTransition(current_.playing.NormalizedTime());
    if (next_ && next_->elapsed >= next_->length) {
        std::string left = current_.state;
        // The target's playing clip is taken over with the time it gained during the fade, so the
        // motion doesn't jump back to its start.
        current_ = {next_->state, next_->playing};
        next_.reset();
        exited_.Invoke(left);
        entered_.Invoke(current_.state);
    }
    // Only the pose is skipped when it isn't wanted; the events and state changes above have
    // already happened.
    if (!pose_.Wanted(gameObject())) return;
    std::vector<const PlayingClip*> blend = {&current_.playing};
    // Weights are set on copies, which leaves the running clips unchanged. At .1 seconds into a .4
    // second fade the share is .25, so the source weighs .75 and the target .25.
    PlayingClip source = current_.playing, target;
    if (next_) {
        float share = next_->length > 0 ? std::min(1.0f, next_->elapsed / next_->length) : 1.0f;
        source.weight = 1 - share;
        target = next_->playing;
        target.weight = share;
        blend = {&source, &target};
    }
    pose_.Write(gameObject(), blend);
}

} // namespace mb
