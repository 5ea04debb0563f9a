/*
 * Finds or creates the one component that hosts cloud-write coroutines, on an object that outlives
 * scene loads.
 */
#include "state/CloudSaveRunner.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {

const RegisterComponent<CloudSaveRunner> registration("CloudSaveRunner");
constexpr const char* ObjectName = "CloudSaveRunner";
Ref<CloudSaveRunner> instance;

} // namespace

CloudSaveRunner& CloudSaveRunner::Instance() {
    // When the reference no longer yields a runner, the next call builds a new one.
    if (CloudSaveRunner* runner = instance.TryGet()) return *runner;
    GameObject* holder = GameObject::Create(ObjectName);
    GameObject::DontDestroyOnLoad(holder);
    CloudSaveRunner* runner = holder->AddComponent<CloudSaveRunner>();
    instance = runner;
    return *runner;
}

void CloudSaveRunner::Awake() {
    instance = this;
}

} // namespace mb
