/*
 * Moves particles by hand once SetTarget has set a goal. Each LateUpdate copies the particle list,
 * shifts or spends each particle, and writes the whole list back. While no goal is set, or it is
 * gone, the particles are left alone.
 */
#include "stage/effects/ParticleTracking.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace mb {
namespace {
const RegisterComponent<ParticleTracking> registration("ParticleTracking");
} // namespace

void ParticleTracking::Start() {
    p = Ref<ParticleSystem>(GetComponent<ParticleSystem>());
}

void ParticleTracking::SetTarget(GameObject* to, std::function<void()> action) {
    target = Ref<GameObject>(to);
    finishAction = std::move(action);
    tracking_ = true;
}

void ParticleTracking::LateUpdate() {
    GameObject* goal = target.TryGet();
    if (!tracking_ || !goal) return;
    ParticleSystem* system = p.TryGet();
    if (!system) return;
    std::vector<Particle> particles = system->GetParticles();
    const float dt = Time::deltaTime();
    const Vec3 to = goal->position();
    bool moved = false;
    for (Particle& particle : particles) {
        float remaining = particle.lifetime - particle.age;
        if (remaining == 0) continue;
        // The step is dt / k of the gap. With 0.5 s left and dt 0.02, k is 0.125 and the step 16%;
        // with 0.25 s left, k is about 0.016, below dt, so the particle is spent instead of
        // passing the target.
        float k = remaining * remaining * remaining;
        if (dt > k) {
            particle.age = particle.lifetime - Spent;
            continue;
        }
        Vec3 at = system->WorldPosition(particle);
        at += (to - at) / k * dt;
        particle.position = system->worldSpace ? at : system->transform().InverseTransformPoint(at);
        moved = true;
    }
    if (!moved) {
        tracking_ = false;
        // Taken out before the call, so it cannot run twice and an action set during the call is
        // not wiped.
        std::function<void()> finish = std::move(finishAction);
        finishAction = nullptr;
        if (finish) finish();
        gameObject().SetActive(false);
    }
    system->SetParticles(std::move(particles));
}

} // namespace mb
