// Every particle of every system a camera sees, facing it: plain particles as soft discs in one
// draw, stretched long along their motion for a streaking system, and those that carry a picture
// as tiles of it, one draw per picture.
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"

#include <map>

namespace mb {
namespace {

constexpr const char* MainTexture = "_MainTex";
const Vec2 Corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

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

void AddCorners(Mesh& quads, Vec3 at, Vec3 across, Vec3 along, Vec4 color, Vec2 uvLow, Vec2 uvHigh,
                bool disc) {
    auto base = uint32_t(quads.Vertices().size());
    for (Vec2 c : Corners) {
        const Vec2 uv = disc ? c : Vec2(c.x < 0 ? uvLow.x : uvHigh.x, c.y < 0 ? uvLow.y : uvHigh.y);
        quads.Vertices().push_back({.position = at + across * c.x + along * c.y, .color = color, .uv = uv});
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        quads.Indices().push_back(base + i);
}

// A tile as high as the particle's size and as wide as the tile's own shape.
void AddTile(Mesh& quads, const ParticleSystem& system, const Particle& p, Texture& picture, Vec3 right,
             Vec3 up) {
    auto [low, high] = system.FrameUv(p.frame);
    const Vec2 pixels = (high - low) * Vec2(float(picture.width()), float(picture.height()));
    const float aspect = pixels.y > 0 ? pixels.x / pixels.y : 1;
    const float half = p.size * 0.5f;
    AddCorners(quads, system.WorldPosition(p), right * (half * aspect), up * half,
               Vec4(p.color.r, p.color.g, p.color.b, p.color.a), low, high, false);
}

void DrawParticles(Camera& camera, const Mat4& viewProjection) {
    static Mesh discs;
    static std::map<Texture*, Mesh> tiles;
    discs.Vertices().clear();
    discs.Indices().clear();
    for (auto& [picture, quads] : tiles) {
        quads.Vertices().clear();
        quads.Indices().clear();
    }
    std::map<Texture*, std::shared_ptr<Texture>> held;
    Vec3 right = camera.transform().right(), up = camera.transform().up();
    for (ParticleSystem* system : ParticleSystem::All()) {
        if (!camera.Sees(system->gameObject().layer()) || system->GetParticles().empty()) continue;
        if (!system->picture.empty()) {
            // A picture not yet given its texture shows nothing rather than bare discs.
            std::shared_ptr<Texture> texture = system->material()->GetTexture(MainTexture);
            if (!texture) continue;
            Mesh& quads = tiles[texture.get()];
            held[texture.get()] = texture;
            for (const Particle& p : system->GetParticles())
                AddTile(quads, *system, p, *texture, right, up);
            continue;
        }
        for (const Particle& p : system->GetParticles()) {
            auto [across, along] = Axes(*system, p, right, up);
            AddCorners(discs, system->WorldPosition(p), across, along,
                       Vec4(p.color.r, p.color.g, p.color.b, p.color.a), {}, {}, true);
        }
    }
    SceneRenderer::DrawSoftDiscs(discs, viewProjection, false);
    for (auto& [texture, keep] : held)
        SceneRenderer::DrawPictured(tiles[texture], *keep, viewProjection);
    // A picture that went stops being kept for.
    std::erase_if(tiles, [&](const auto& entry) { return !held.contains(entry.first); });
}

struct Registration {
    Registration() { SceneRenderer::AddDrawer("particles", DrawParticles); }
} registration;

} // namespace
} // namespace mb
