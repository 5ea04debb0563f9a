/*
 * Carries out a SkinObjects record for one skin position. DisplayEquipedSkin runs the steps in a
 * fixed order: colours, shapes, effect colours, object groups, hung parts. The steps keep no state
 * here between calls; the results live in the materials, renderers and objects they touch, and
 * DressAs reads some of them back to tell whether a part already has its shape. Passing uiTrans
 * moves recolouring from the shared materials to the copy's renderers and leaves the bird's perch
 * where it was hung.
 */
#include "stage/skins/SkinDisplay.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "stage/effects/ChangeSprite.h"
#include "stage/living/BirdKeeper.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

// Tests the upper end only; a negative position has to be turned away before this, as
// DisplayEquipedSkin does.
template <class List>
bool Covers(const List& list, int i) {
    return i < int(list.size());
}

bool RecolouredOnCopies(const Material& material) {
    return material.shader() == SkinDisplay::Outline_Light_Color ||
           material.shader() == SkinDisplay::Unlit_Ambient_Color;
}

void ApplyColors(const SkinObjects& skins, int i, GameObject* uiTrans) {
    for (const SkinObjects::Material_Color_Change& change : skins.MaterialColors) {
        if (!change.Material || !Covers(change.Change_Colors, i)) continue;
        const Color color = change.Change_Colors[size_t(i)];
        if (!uiTrans) {
            // Shared by the place's parts that wear it.
            change.Material->SetColor(SkinDisplay::MainColor, color);
            continue;
        }
        // On a copy, entries with any other shader are left as they are.
        if (!RecolouredOnCopies(*change.Material)) continue;
        // Hidden parts too: a kept copy may show them only once its shapes change just after.
        for (MeshRenderer* renderer : uiTrans->GetComponentsInChildren<MeshRenderer>(true)) {
            // The renderer's material name need only contain the entry's name, so a material with
            // something added to its name still matches; "pot" would match "potBody" too.
            const std::shared_ptr<Material>& own = renderer->sharedMaterial();
            if (own && own->shader() == change.Material->shader() &&
                own->name().find(change.Material->name()) != std::string::npos)
                renderer->material().SetColor(SkinDisplay::MainColor, color);
        }
    }
}

// "deco_bat c=plum": the model's name, then its variables. A skin that draws the part as the model
// its template gave keeps the template's variables, its own laid over them; what the game set on
// the part (a sign's level) stays.
void DressAs(GameObject& holder, const std::string& mesh) {
    std::vector<std::string_view> words = codec::SplitList(mesh, ' ');
    // Doubled or trailing spaces give empty words, which would otherwise be taken for the model's
    // name.
    std::erase_if(words, [](std::string_view word) { return word.empty(); });
    if (words.empty()) return;
    auto* model = holder.GetComponent<ModelRenderer>();
    std::vector<std::string_view> pairs;
    if (model && model->TemplateModel() == words[0])
        for (std::string_view pair : codec::SplitList(model->TemplateVariables(), ';'))
            pairs.push_back(pair);
    // Order decides here: later pairs overwrite earlier ones. With template variables
    // "c=honey;s=2" and the mesh "deco_bat c=plum", a part whose template model is deco_bat ends
    // with c=plum and s=2; for another model only c=plum is used.
    pairs.insert(pairs.end(), words.begin() + 1, words.end());
    Models::Variables variables;
    for (std::string_view pair : pairs) {
        const size_t equals = pair.find('=');
        // A word without "=" is dropped; the split is at the first "=", so a value may hold
        // further ones.
        if (equals == std::string_view::npos) continue;
        variables[std::string(pair.substr(0, equals))] = std::string(pair.substr(equals + 1));
    }
    // Laid on last, so that they win over both the template's and the skin's values.
    if (model)
        for (const auto& [key, value] : model->HeldVariables())
            variables[key] = value;
    // Written in the "key=value;key=value" form kept in model->variables, so that the next call
    // can compare the two as text.
    std::string written;
    for (const auto& [key, value] : variables)
        written += (written.empty() ? "" : ";") + key + "=" + value;
    // Applying the same skin again stops here, which spares the moving parts from being destroyed
    // and built anew. A part without a mesh is built even when its names match.
    auto* renderer = holder.GetComponent<MeshRenderer>();
    if (model && renderer && renderer->mesh() && model->model == words[0] && model->variables == written)
        return;
    // A new shape keeps the part's material (its skin colour), and the old shape's moving parts go.
    std::shared_ptr<Material> kept = renderer ? renderer->sharedMaterial() : nullptr;
    if (renderer)
        for (const MeshRenderer::Bone& bone : renderer->bones())
            if (GameObject* object = bone.object.TryGet()) GameObject::Destroy(object);
    if (model) {
        model->model = std::string(words[0]);
        model->variables = written;
    }
    Models::Dress(holder, std::string(words[0]), variables, model ? model->quality : 0);
    // Looked up again because the holder may have had no renderer before it was dressed.
    renderer = holder.GetComponent<MeshRenderer>();
    if (renderer && kept) renderer->SetSharedMaterial(kept);
}

void ApplyMeshes(const SkinObjects& skins, int i) {
    using Mode = SkinObjects::Mode__Mesh_Change;
    using MaterialMode = SkinObjects::Mode__Mesh_Change_Material;
    for (const SkinObjects::Mesh_Change& change : skins.MeshChanges) {
        // Each entry carries two references, and the mode picks the one that counts.
        GameObject* holder =
            (change.ChangeMode == Mode::SkinnedMeshRenderer ? change.SkinnedMeshRenderer : change.MeshFilter)
                .TryGet();
        if (!holder) continue;
        // An empty entry and an absent one differ. With the entries "", "deco_kitty c=honey" and
        // "deco_bat c=plum", position 0 hides the part, position 2 shows the bat, and position 3
        // leaves shape and visibility alone.
        if (Covers(change.Change_Meshs, i)) {
            const std::string& mesh = change.Change_Meshs[size_t(i)];
            if (!mesh.empty()) DressAs(*holder, mesh);
            holder->SetActive(!mesh.empty());
        }
        // Fetched after DressAs, which may have just given the part its renderer. A material set
        // below replaces the one DressAs carried over.
        auto* renderer = holder->GetComponent<MeshRenderer>();
        if (!renderer) continue;
        // The engine's renderers draw one material: of a list, the first.
        if (change.MaterialMode == MaterialMode::MultipleMaterial &&
            Covers(change.Change_SharedMaterialLists, i)) {
            const auto& list = change.Change_SharedMaterialLists[size_t(i)].SharedMaterials;
            if (!list.empty()) renderer->SetSharedMaterial(list.front());
        } else if (change.MaterialMode == MaterialMode::SingleMaterial &&
                   Covers(change.Change_Materials, i)) {
            // A null entry stands for "no material named" and keeps the present one.
            if (change.Change_Materials[size_t(i)])
                renderer->SetSharedMaterial(change.Change_Materials[size_t(i)]);
        }
    }
}

// Start colour and colour over life are separate lists, so an effect may have either or both.
// Nothing is reset first: a position past the end of a list leaves the colour of the skin applied
// before.
void ApplyParticles(const SkinObjects& skins, int i) {
    for (const SkinObjects::Particle_StartColor_Change& change : skins.StartColors)
        if (ParticleSystem* system = change.ParticleSystem.TryGet();
            system && Covers(change.Change_StartColors, i))
            system->startColor = change.Change_StartColors[size_t(i)];
    for (const SkinObjects::Particle_ColorGradient_Change& change : skins.ColorGradients)
        if (ParticleSystem* system = change.ParticleSystem.TryGet();
            system && Covers(change.Change_ColorOverLifetimes, i))
            system->colorOverLife = change.Change_ColorOverLifetimes[size_t(i)];
}

void ApplyActives(const SkinObjects& skins, int i, bool matchIndex) {
    std::vector<GameObject*> shown;
    for (int g = 0; g < int(skins.Actives.size()); ++g)
        for (const Ref<GameObject>& node : skins.Actives[size_t(g)].Trans)
            if (GameObject* object = node.TryGet()) {
                // With four groups and i = 2, matching shows group 2 alone, while otherwise groups
                // 0 and 1 show. In that second way position 0 shows none.
                const bool active = matchIndex ? g == i : g < i;
                object->SetActive(active);
                if (active) shown.push_back(object);
            }
    if (shown.empty()) return;
    const int theme = DataManager::Instance().GetThemeType();
    std::vector<ChangeSprite*> sprites;
    // Shown objects may lie inside one another, so the same sprite can be reached twice; the
    // search keeps each once. Sprites are set only after all groups have been switched.
    for (GameObject* object : shown)
        for (ChangeSprite* sprite : object->GetComponentsInChildren<ChangeSprite>(true))
            if (std::find(sprites.begin(), sprites.end(), sprite) == sprites.end()) sprites.push_back(sprite);
    for (ChangeSprite* sprite : sprites)
        sprite->SetSprite(theme);
}

void ApplyParents(const SkinObjects& skins, int i, GameObject& placeTrans, GameObject* uiTrans) {
    for (const SkinObjects::Change_Parent& change : skins.ChangeParents) {
        GameObject* target = change.Target.TryGet();
        if (!target || change.Parents.empty()) continue;
        GameObject* bird = placeTrans.FindDeep(SkinDisplay::BirdPoint);
        // A position without a parent, or whose parent is gone, leaves the part hanging where it
        // is.
        GameObject* parent = Covers(change.Parents, i) ? change.Parents[size_t(i)].TryGet() : nullptr;
        if (!parent) continue;
        target->SetParent(parent, false);
        target->SetLocalPosition(Vec3(0));
        target->SetLocalRotation(Quat(1, 0, 0, 0));
        // Hanging comes first because it fixes the pose in the world, which the second SetParent
        // then keeps while changing the owner. BirdKeeper is called once the perch has settled.
        if (bird && !uiTrans && target == bird) {
            // The perch stays where the skin hangs it but is the place's own again, for the bird.
            target->SetParent(&placeTrans, true);
            target->SetAsLastSibling();
            BirdKeeper::Instance().Bird_ForceMagnitude();
        }
    }
}

} // namespace

void SkinDisplay::DisplayEquipedSkin(const SkinObjects& skinObjs, int equipSkinIndex, GameObject& placeTrans,
                                     GameObject* uiTrans, bool matchIndex) {
    const int i = equipSkinIndex;
    if (i < 0) return;
    // Colours go before shapes: DressAs hands the part's current material to the new shape, and
    // the colour goes with it.
    ApplyColors(skinObjs, i, uiTrans);
    ApplyMeshes(skinObjs, i);
    ApplyParticles(skinObjs, i);
    if (!skinObjs.Actives.empty()) ApplyActives(skinObjs, i, matchIndex);
    ApplyParents(skinObjs, i, placeTrans, uiTrans);
}

} // namespace mb
