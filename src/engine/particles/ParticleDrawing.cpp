// Every particle of every system a camera sees, as soft discs facing it, in one draw. A stretched
// system's discs are drawn long along their motion across the screen.
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneRenderer.h"

namespace mb {
namespace {

// Half the disc's extent across and along its motion on the screen.
std::pair<Vec3, Vec3> Axes(const ParticleSystem& system, const Particle& p, Vec3 right, Vec3 up) {
    const float half = p.size * 0.5f;
    if (system.stretch <= 0) return {right * half, up * half};
    const Vec3 velocity = system.WorldVelocity(p);
    const Vec2 onScreen(glm::dot(velocity, right), glm::dot(velocity, up));
    const float speed = glm::length(onScreen);
    if (speed < 1e-4f) return {right * half, up * half};
    const Vec2 d = onScreen / speed;
    const Vec3 along = right * d.x + up * d.y, across = right * d.y - up * d.x;
    return {across * half, along * (half * (1 + system.stretch * speed))};
}

void DrawParticles(Camera& camera, const Mat4& viewProjection) {
    static Mesh quads;
    quads.Vertices().clear();
    quads.Indices().clear();
    Vec3 right = camera.transform().right(), up = camera.transform().up();
    const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (ParticleSystem* system : ParticleSystem::All()) {
        if (!camera.Sees(system->gameObject().layer())) continue;
        for (const Particle& p : system->GetParticles()) {
            Vec3 at = system->WorldPosition(p);
            auto [across, along] = Axes(*system, p, right, up);
            auto base = uint32_t(quads.Vertices().size());
            Vec4 color(p.color.r, p.color.g, p.color.b, p.color.a);
            for (Vec2 c : corners)
                quads.Vertices().push_back(
                    {.position = at + across * c.x + along * c.y, .color = color, .uv = c});
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
                quads.Indices().push_back(base + i);
        }
    }
    SceneRenderer::DrawSoftDiscs(quads, viewProjection, false);
}

struct Registration {
    Registration() { SceneRenderer::AddDrawer("particles", DrawParticles); }
} registration;

} // namespace
} // namespace mb
