#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/LookShaders.h"

#include <memory>

namespace mb {

class Material;
class MeshRenderer;
class Unit;

// The screen cat's change of coat: its body glows through a rainbow that brightens for a second and
// a half, then takes the cat's own coat again with a white flash that fades while its outline warms
// to the interface's brown.
class StageSampleColor : public MethodGroup<StageSampleColor> {
public:
    static constexpr const char* shader_rainbow = look_glsl::RainbowShader;
    // How long each half runs, in seconds: the rainbow brightens from t = 1 to 2.5, the flash fades
    // over half a second.
    static constexpr float RainbowFrom = 1, RainbowUntil = 2.5f, FlashLength = 0.5f;

    // Plays the change on the screen cat's body, ending in the coat of the unit's body.
    void ChangeSampleBodyColor(const Unit& unit);

private:
    static Routine ColorChange(std::shared_ptr<Material> material, Ref<MeshRenderer> coat);
};

} // namespace mb
