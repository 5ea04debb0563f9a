/*
 * Gives access to the one resource registry and builds the things drawn from its lists on demand.
 * Instance() looks for a live registry, then one in the scene, then the template, and at last
 * makes a bare one. The ground getters all meet in GroundMaterial, which picks a shader and a
 * picture by theme and caches the material; pictures come through LoadTexture, which has its own
 * cache.
 */
#include "foundation/ResourceManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "foundation/AssetManager.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<ResourceManager> registration("ResourceManager");
Ref<ResourceManager> s_instance;

constexpr float NoGrass = 0;
// Cache keys: a theme owns a block of 100, its back and wave pictures sit at 10 and 20.
constexpr int ThemeKeyStride = 100;
constexpr int BackKey = 10;
constexpr int WaveKey = 20;
constexpr int SecondBaseTexture = 1;
// World units one ground picture covers before it repeats: three cells.
constexpr float GroundPictureSpan = 4.5f;

// An empty shader name selects the toon look, so empty template lists still give a usable request.
std::shared_ptr<Material> MaterialNamed(const std::string& shader) {
    return Material::Create("Ground", shader.empty() ? "Look/Toon" : shader);
}

} // namespace

ResourceManager& ResourceManager::Instance() {
    if (ResourceManager* live = s_instance.TryGet()) return *live;
    ResourceManager* found = GameObject::FindObjectOfType<ResourceManager>(true);
    if (!found) {
        GameObject* object = Templates::Instantiate(TemplatePath);
        found = object ? object->GetComponent<ResourceManager>() : nullptr;
        if (!found) {
            // The template's fault says why; a bare registry answers empty names rather than crash.
            object = GameObject::Create(TemplatePath);
            found = object->AddComponent<ResourceManager>();
        }
    }
    s_instance = found;
    return *found;
}

bool ResourceManager::HasInstance() {
    return bool(s_instance);
}

void ResourceManager::Awake() {
    // A later registry destroys its own object and leaves the first one, with its caches, in
    // place.
    if (ResourceManager* first = s_instance.TryGet(); first && first != this) {
        GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
}

const Entity_Theme::Param* ResourceManager::GetThemeAsset(int index) const {
    return AssetManager::Instance().asset_theme.list.Find(index);
}

std::shared_ptr<Material> ResourceManager::GetMat_GroundBase(int themeIndex, int texIndex) {
    return GroundMaterial(themeIndex, texIndex, GroundPart::Base);
}

std::shared_ptr<Material> ResourceManager::GetMat_GroundBack(int themeIndex) {
    return GroundMaterial(themeIndex, 0, GroundPart::Back);
}

std::shared_ptr<Material> ResourceManager::GetMat_Wave(int themeIndex) {
    return GroundMaterial(themeIndex, 0, GroundPart::Wave);
}

// An index outside the list gives an empty name; it is static so that the returned reference stays
// valid.
const std::string& ResourceManager::GetEdgeTrans(int, int edgeIndex) const {
    static const std::string none;
    if (edgeIndex < 0 || edgeIndex >= int(edge_base.size())) return none;
    return edge_base[size_t(edgeIndex)];
}

std::shared_ptr<Texture> ResourceManager::LoadTexture(const std::string& path, int size) {
    if (path.empty()) return nullptr;
    // The size belongs to the key, so the same picture at two sizes makes two entries.
    std::string key = path + "@" + std::to_string(size);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    std::shared_ptr<Texture> texture = Texture::FromSvgFile(path, size, size);
    if (texture) texture->SetRepeat(true);
    // A failed load is stored as null too, so a bad path is tried once and not on every call.
    textures_.emplace(std::move(key), texture);
    return texture;
}

std::shared_ptr<Material> ResourceManager::FirstBaseMaterial() {
    // Key -1 holds the fallback for unknown themes; real themes with indices from 0 up have keys
    // of 0 or more.
    auto it = dic_groundMaterial.find(-1);
    if (it != dic_groundMaterial.end()) return it->second;
    std::shared_ptr<Material> first =
        MaterialNamed(mat_groundBase.empty() ? std::string() : mat_groundBase[0]);
    dic_groundMaterial.emplace(-1, first);
    return first;
}

std::shared_ptr<Material> ResourceManager::GroundMaterial(int themeIndex, int texIndex, GroundPart part) {
    const Entity_Theme::Param* theme = GetThemeAsset(themeIndex);
    if (!theme) return FirstBaseMaterial();
    int base = themeIndex * ThemeKeyStride;
    // Theme 3 has key 301 for base picture 1, 310 for its back and 320 for its wave. texIndex must
    // stay below 10, or a base key would run into the back key.
    int key =
        part == GroundPart::Base ? base + texIndex : base + (part == GroundPart::Back ? BackKey : WaveKey);
    if (auto it = dic_groundMaterial.find(key); it != dic_groundMaterial.end()) return it->second;

    // The wave shares the back pictures; a base index other than 1 uses the first base list.
    const std::vector<std::string>& pictures = part != GroundPart::Base        ? tex_groundBack
                                               : texIndex == SecondBaseTexture ? tex_groundBase_2
                                                                               : tex_groundBase;
    std::string source;
    // An index outside the list is clamped to its nearest end: with three shaders, 5 takes the
    // last and -1 the first. An empty list leaves the source empty.
    if (part == GroundPart::Base && !mat_groundBase.empty())
        source = mat_groundBase[size_t(std::clamp(theme->base_matIndex, 0, int(mat_groundBase.size()) - 1))];
    else if (part == GroundPart::Back && !mat_groundBack.empty())
        source = mat_groundBack[size_t(std::clamp(theme->back_matIndex, 0, int(mat_groundBack.size()) - 1))];
    else if (part == GroundPart::Wave)
        source = mat_wave;
    std::shared_ptr<Material> material = MaterialNamed(source);
    material->SetName(Format("Ground {0}", key));
    material->SetFloat("_Grass", part == GroundPart::Base ? theme->grassFactor : NoGrass);
    // The shader value is repeats per world unit, 1 / 4.5 or about 0.22.
    material->SetFloat("_WorldMap", 1.0f / GroundPictureSpan);
    if (!pictures.empty()) {
        // Themes beyond the last picture reuse it: with four pictures, theme 7 draws picture 3.
        const std::string& picture = pictures[size_t(std::clamp(themeIndex, 0, int(pictures.size()) - 1))];
        material->SetTexture("_MainTex", LoadTexture(picture, GroundTextureSize));
    }
    // Every caller gets this same material, so changing a property on it shows wherever that theme
    // part is drawn.
    dic_groundMaterial.emplace(key, material);
    return material;
}

} // namespace mb
