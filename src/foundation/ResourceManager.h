#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/sheets/Entity_Theme.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mb {

class Material;
class Texture;

// The run-wide list of what the stage and the cats draw with: model and template names, coat and
// eye tiles, ground pictures and music, all read from content/templates/ResourceManager.xml. Array
// lengths come from that file, so a new breed or theme needs no code. It also builds, once each,
// the ground materials of every forest theme.
class ResourceManager : public Component {
public:
    static constexpr const char* TemplatePath = "ResourceManager";
    // Ground pictures are square and tile across the field.
    static constexpr int GroundTextureSize = 256;

    static ResourceManager& Instance();
    static bool HasInstance();

    void Awake() override;

    // Coat tile prefix by cat type ("ginger" names tiles/ginger.face, .back, .body, .tail).
    std::vector<std::string> bodyTex;
    std::vector<std::string> spr_npc;
    std::string cat_og, kitty_og;
    std::vector<std::string> sign_og;
    std::string shadow_og, collider_og, carrier_og, ptMaterial_og, grid_og;
    std::string umbrella_og, bird_og, frog_og;
    std::vector<std::string> edge_base;
    std::string tile_base;
    std::vector<std::string> tex_eye, tex_eyeType;
    std::string farObj;
    std::vector<std::string> tex_groundBase, tex_groundBase_2, tex_groundBack;
    // Source ground materials, named by their shader.
    std::vector<std::string> mat_groundBase, mat_groundBack;
    std::string mat_wave;
    std::string controller_cat, controller_kitty;
    std::string balloon, line_normal;
    std::vector<std::string> clip_bgm;
    std::string penguin_og, redpanda_og, piratemonkey_og;
    std::vector<std::string> spr_farTree, spr_farObj;
    std::string sampleSpriteShader;
    std::vector<std::string> tex_Material;

    const Entity_Theme::Param* GetThemeAsset(int index) const;
    std::shared_ptr<Material> GetMat_GroundBase(int themeIndex, int texIndex);
    std::shared_ptr<Material> GetMat_GroundBack(int themeIndex);
    std::shared_ptr<Material> GetMat_Wave(int themeIndex);
    // The edge piece's model name; every theme shares the edges.
    const std::string& GetEdgeTrans(int themeType, int edgeIndex) const;
    static int GetThemeMatId(int themeIndex, int typeIndex) { return themeIndex * 100 + typeIndex * 10; }

    // A picture under content/, rasterised once at the given size and kept for the run.
    std::shared_ptr<Texture> LoadTexture(const std::string& path, int size);

    MB_FIELDS(ResourceManager, MB_FIELD(bodyTex), MB_FIELD(spr_npc), MB_FIELD(cat_og), MB_FIELD(kitty_og),
              MB_FIELD(sign_og), MB_FIELD(shadow_og), MB_FIELD(collider_og), MB_FIELD(carrier_og),
              MB_FIELD(ptMaterial_og), MB_FIELD(grid_og), MB_FIELD(umbrella_og), MB_FIELD(bird_og),
              MB_FIELD(frog_og), MB_FIELD(edge_base), MB_FIELD(tile_base), MB_FIELD(tex_eye),
              MB_FIELD(tex_eyeType), MB_FIELD(farObj), MB_FIELD(tex_groundBase), MB_FIELD(tex_groundBase_2),
              MB_FIELD(tex_groundBack), MB_FIELD(mat_groundBase), MB_FIELD(mat_groundBack),
              MB_FIELD(mat_wave), MB_FIELD(controller_cat), MB_FIELD(controller_kitty), MB_FIELD(balloon),
              MB_FIELD(line_normal), MB_FIELD(clip_bgm), MB_FIELD(penguin_og), MB_FIELD(redpanda_og),
              MB_FIELD(piratemonkey_og), MB_FIELD(spr_farTree), MB_FIELD(spr_farObj),
              MB_FIELD(sampleSpriteShader), MB_FIELD(tex_Material))

private:
    enum class GroundPart { Base, Back, Wave };
    std::shared_ptr<Material> GroundMaterial(int themeIndex, int texIndex, GroundPart part);
    std::shared_ptr<Material> FirstBaseMaterial();

    std::map<int, std::shared_ptr<Material>> dic_groundMaterial;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

} // namespace mb
