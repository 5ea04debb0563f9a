#pragma once
#include <memory>
#include <string>

namespace mb {

class Material;

// The pictures particle systems name in their templates. Every system that names one shares its
// material, so that its owner can swap the main texture of all of them at once (the stage's rising
// words take the player's language this way). Made empty on first ask; forgotten on reset.
class ParticlePictures {
public:
    static std::shared_ptr<Material> Get(const std::string& name);
};

} // namespace mb
