/*
 * Gathers the skin entries under a place into one SkinObjects record, for its work skins or its
 * timer skins. Of() keeps the entries whose timer flag matches and adds one object group per child
 * of the look group. Material names are resolved through a map of the place's SkinMaterialColor
 * parts. Building a record is not a pure read: asking those parts for their material makes it and
 * hands it to their renderers. Unknown names and unreadable colours are reported to Faults, and
 * the rest of the record is still built.
 */
#include "stage/skins/SkinObjects.h"

#include "engine/core/Faults.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "stage/skins/SkinChangeParent.h"
#include "stage/skins/SkinMaterialColor.h"
#include "stage/skins/SkinMeshChange.h"
#include "stage/skins/SkinParticleColor.h"

#include <map>

namespace mb {
namespace {

constexpr const char* WorkLooks = "skins";
constexpr const char* TimerLooks = "timers";

using Materials = std::map<std::string, std::shared_ptr<Material>, std::less<>>;

// Every named material of the place, work and timer parts alike, for the shape changes to give.
Materials NamedMaterials(GameObject& place) {
    Materials named;
    // Inactive parts are searched as well. When two parts use the same material name, the later
    // one found is the one given out.
    for (SkinMaterialColor* entry : place.GetComponentsInChildren<SkinMaterialColor>(true))
        named[entry->material] = entry->SharedMaterial();
    return named;
}

// An empty name is no material; one that no part of the place makes is a fault of its template.
std::shared_ptr<Material> Named(const Materials& named, std::string_view name, const GameObject& place) {
    if (name.empty()) return nullptr;
    // The map's std::less<> lets it be searched by string_view without building a string.
    auto found = named.find(name);
    if (found != named.end()) return found->second;
    Faults::Report("skin", place.GetName(), "no part makes the material " + std::string(name));
    return nullptr;
}

// A colour list over each particle's life: the colours evenly spread, their alphas with them.
Gradient GradientOf(std::string_view text, const GameObject& place) {
    std::vector<Gradient::ColorKey> colors;
    std::vector<Gradient::AlphaKey> alphas;
    std::vector<std::string_view> words = codec::SplitList(text, ' ');
    std::erase_if(words, [](std::string_view word) { return word.empty(); });
    for (size_t k = 0; k < words.size(); ++k) {
        // Three colours fall at 0, 0.5 and 1; a single one sits at 0, which also avoids dividing
        // by zero.
        const float time = words.size() > 1 ? float(k) / float(words.size() - 1) : 0.0f;
        auto color = Color::ParseHtml(words[k]);
        if (!color) {
            Faults::Report("skin", place.GetName(), "not a colour: " + std::string(words[k]));
            // A skipped word still holds its place in the spacing: with the middle of three
            // unreadable, the others stay at 0 and 1.
            continue;
        }
        colors.push_back({*color, time});
        alphas.push_back({color->a, time});
    }
    return Gradient(std::move(colors), std::move(alphas));
}

void AddMeshChanges(SkinObjects& skins, GameObject& place, bool timer) {
    const Materials named = NamedMaterials(place);
    for (SkinMeshChange* entry : place.GetComponentsInChildren<SkinMeshChange>(true)) {
        if (entry->timer != timer) continue;
        SkinObjects::Mesh_Change change;
        // The numbers are cast unchecked. SkinDisplay takes any shape mode but 1 as a plain mesh,
        // and any material mode but 0 and 1 as "keep the material".
        change.ChangeMode = SkinObjects::Mode__Mesh_Change(entry->changeMode);
        change.MaterialMode = SkinObjects::Mode__Mesh_Change_Material(entry->materialMode);
        change.MeshFilter = entry->meshFilter;
        change.SkinnedMeshRenderer = entry->skinnedMeshRenderer;
        change.Change_Meshs = entry->meshes;
        // Nulls are kept here, since an entry's index is its skin's position; dropping one would
        // shift the materials of all later skins.
        for (const std::string& name : entry->materials)
            change.Change_Materials.push_back(Named(named, name, place));
        // Inside a list unresolved names are dropped, but the list itself is added even when
        // empty, so that the lists stay in step with the skins.
        for (const std::string& list : entry->sharedMaterialLists) {
            SkinObjects::Change_SharedMaterialList materials;
            for (std::string_view name : codec::SplitList(list, ','))
                if (auto material = Named(named, name, place)) materials.SharedMaterials.push_back(material);
            change.Change_SharedMaterialLists.push_back(std::move(materials));
        }
        skins.MeshChanges.push_back(std::move(change));
    }
}

void AddParticleChanges(SkinObjects& skins, GameObject& place, bool timer) {
    for (SkinParticleColor* entry : place.GetComponentsInChildren<SkinParticleColor>(true)) {
        if (entry->timer != timer) continue;
        // One component can feed both records, and an empty list adds none.
        if (!entry->colors.empty()) skins.StartColors.push_back({entry->system, entry->colors});
        if (entry->gradients.empty()) continue;
        SkinObjects::Particle_ColorGradient_Change change{entry->system, {}};
        for (const std::string& gradient : entry->gradients)
            change.Change_ColorOverLifetimes.push_back(GradientOf(gradient, place));
        skins.ColorGradients.push_back(std::move(change));
    }
}

// The bits add up: a record with only colours and shapes gives 1 | 2 = 3.
int ModeOf(const SkinObjects& skins) {
    int mode = SkinObjects::None;
    if (!skins.MaterialColors.empty()) mode |= SkinObjects::MaterialColor;
    if (!skins.MeshChanges.empty()) mode |= SkinObjects::MeshChange;
    if (!skins.StartColors.empty()) mode |= SkinObjects::Effect_StartColor;
    if (!skins.ColorGradients.empty()) mode |= SkinObjects::Effect_ColorGradient;
    if (!skins.Actives.empty()) mode |= SkinObjects::Object_Actives;
    if (!skins.ChangeParents.empty()) mode |= SkinObjects::Transform_ChangeParent;
    return mode;
}

} // namespace

SkinObjects SkinObjects::Of(GameObject& place, bool timer) {
    SkinObjects skins;
    for (SkinMaterialColor* entry : place.GetComponentsInChildren<SkinMaterialColor>(true))
        if (entry->timer == timer) skins.MaterialColors.push_back({entry->SharedMaterial(), entry->colors});
    AddMeshChanges(skins, place, timer);
    AddParticleChanges(skins, place, timer);
    // The look group is optional. Its children's order is the group index that SkinDisplay
    // compares with the skin position, so reordering them changes which skin shows what.
    if (GameObject* looks = place.FindDeep(timer ? TimerLooks : WorkLooks))
        for (int g = 0; g < looks->childCount(); ++g)
            skins.Actives.push_back({{Ref<GameObject>(looks->GetChild(g))}});
    for (SkinChangeParent* entry : place.GetComponentsInChildren<SkinChangeParent>(true))
        if (entry->timer == timer) skins.ChangeParents.push_back({entry->target, entry->parents});
    // Worked out last, because it depends on which lists were filled above.
    skins.Mode = ModeOf(skins);
    return skins;
}

} // namespace mb
