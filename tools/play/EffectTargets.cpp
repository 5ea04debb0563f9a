// The driver's `playing:NAME` target: the object of that name while its particle effect plays, so a
// script can wait for rain, fireflies or a gust.
#include "PlayDriver.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace mb {
namespace {

GameObject* FindPlaying(const std::string& name) {
    GameObject* object = GameObject::FindInScenes(name);
    ParticleSystem* effect = object ? object->GetComponent<ParticleSystem>() : nullptr;
    return effect && object->activeInHierarchy() && effect->IsPlaying() ? object : nullptr;
}

struct Registration {
    Registration() { PlayTargets::Register("playing:", FindPlaying); }
} registration;

} // namespace
} // namespace mb
