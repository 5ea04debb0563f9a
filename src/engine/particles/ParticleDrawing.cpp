// Every particle of every system a camera sees, as soft discs facing it, in one draw.
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneRenderer.h"

namespace mb {
namespace {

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
            auto base = uint32_t(quads.Vertices().size());
            Vec4 color(p.color.r, p.color.g, p.color.b, p.color.a);
            for (Vec2 c : corners)
                quads.Vertices().push_back(
                    {.position = at + (right * c.x + up * c.y) * (p.size * 0.5f), .color = color, .uv = c});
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
