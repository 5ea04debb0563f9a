#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace mb {

class GameObject;
class Material;

// A skin's colours for one part of a place: the renderers listed share a material of this name,
// whose main colour each skin sets. The parts are modelled pale, so that the colour tints them.
// <SkinMaterialColor material="potBody" renderers="model/pot" colors="#ffb84e;#e04848"/>
class SkinMaterialColor : public Component {
public:
    std::string material;
    std::vector<Ref<GameObject>> renderers;
    std::vector<Color> colors;
    // Belongs to the timer skins rather than the work skins.
    bool timer = false;
    MB_FIELDS(SkinMaterialColor, MB_FIELD(material), MB_FIELD(renderers), MB_FIELD(colors), MB_FIELD(timer))

    // The shared material, made and handed to the renderers on first use.
    const std::shared_ptr<Material>& SharedMaterial();

    // The shader such a material draws with: a screen copy recolours only parts drawn with it.
    static constexpr const char* Shader = "Custom/OutlineLightColor";

private:
    std::shared_ptr<Material> material_;
};

} // namespace mb
