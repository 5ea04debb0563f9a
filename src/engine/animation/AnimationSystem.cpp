/*
 * Keeps the lists of clip players and animators to be stepped, and steps them in the engine's
 * animation phase. Components join and leave through Add and Remove, and an engine reset empties
 * both lists.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace mb {
namespace {

std::vector<Ref<ClipPlayer>>& Players() {
    static std::vector<Ref<ClipPlayer>> players;
    return players;
}

std::vector<Ref<Animator>>& Animators() {
    static std::vector<Ref<Animator>> animators;
    return animators;
}

// Handlers run by events may enable or destroy others: walk copies and check each handle.
void StepAll() {
    double delta = Time::deltaTime();
    auto players = Players();
    for (auto& player : players)
        if (ClipPlayer* p = player.TryGet()) p->Step(delta);
    // This copy is taken after the players have run, so an animator enabled by a player's event is
    // stepped in the same frame, while a player enabled there waits for the next.
    auto animators = Animators();
    for (auto& animator : animators)
        if (Animator* a = animator.TryGet()) a->Step(delta);
}

template <class T>
void Drop(std::vector<Ref<T>>& list, T* item) {
    // Matching by id removes repeated entries as well, and does nothing when the item isn't
    // listed.
    std::erase_if(list, [&](const Ref<T>& r) { return r.GetId() == item->GetId(); });
}

struct Registration {
    Registration() {
        Engine::AddSystem(Engine::Phase::Animation, "animation", StepAll);
        Engine::OnReset([] {
            Players().clear();
            Animators().clear();
        });
    }
} registration;

} // namespace

void AnimationSystem::Add(ClipPlayer* player) {
    Players().push_back(player);
}
void AnimationSystem::Remove(ClipPlayer* player) {
    Drop(Players(), player);
}
void AnimationSystem::Add(Animator* animator) {
    Animators().push_back(animator);
}
void AnimationSystem::Remove(Animator* animator) {
    Drop(Animators(), animator);
}

} // namespace mb
