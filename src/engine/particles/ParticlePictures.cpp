/*
 * Hands out one transparent material per name from a shared map, which an engine reset empties.
 */
#include "engine/particles/ParticlePictures.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"

#include <map>

namespace mb {
namespace {

std::map<std::string, std::shared_ptr<Material>>& Pictures() {
    static std::map<std::string, std::shared_ptr<Material>> pictures;
    return pictures;
}

struct Hooks {
    Hooks() {
        Engine::OnReset([] { Pictures().clear(); });
    }
} hooks;

} // namespace

std::shared_ptr<Material> ParticlePictures::Get(const std::string& name) {
    // Indexing adds an empty entry for a new name, and the reference lets the lines below fill it
    // in place.
    std::shared_ptr<Material>& picture = Pictures()[name];
    if (!picture) {
        picture = Material::Create(name, "Look/Particle");
        picture->SetRenderQueue(Material::TransparentQueue);
    }
    return picture;
}

} // namespace mb
