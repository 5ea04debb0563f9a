/*
 * Keeps one component as the runner of shared routines and passes starts and stops to it.
 */
#include "foundation/OrvetCoroutine.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {

const RegisterComponent<OrvetCoroutine> registration("OrvetCoroutine");
constexpr const char* ObjectName = "OrvetCoroutine";
Ref<OrvetCoroutine> runner;

} // namespace

OrvetCoroutine& OrvetCoroutine::Instance() {
    // Once the earlier runner has gone with its scene the reference yields null, so the code below
    // makes a new one.
    if (OrvetCoroutine* current = runner.TryGet()) return *current;
    OrvetCoroutine* made = GameObject::Create(ObjectName)->AddComponent<OrvetCoroutine>();
    runner = made;
    return *made;
}

RoutineHandle OrvetCoroutine::Start(Routine routine, std::string key) {
    return Instance().StartCoroutine(std::move(routine), std::move(key));
}

void OrvetCoroutine::Stop(RoutineHandle handle) {
    Instance().StopCoroutine(handle);
}

} // namespace mb
