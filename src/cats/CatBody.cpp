#include "cats/CatBody.h"

#include "cats/CatBones.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/TileAtlas.h"
#include "foundation/ResourceManager.h"

namespace mb {
namespace {

constexpr const char* EyeModel = "cat_eyes";
constexpr const char* FurName = "mesh";
constexpr const char* EyeName = "eyes";
// Cats take under a third of the night's tint, so that they do not turn blue, and the rest as dim
// lamplight, so that they read warm in the dark rather than pale.
constexpr float CatTint = 0.3f;
// Draw after the opaque world and after see-through coats, so that the clear parts of the eye tile
// blend onto the face and the eyes stay in front of the fur.
constexpr int EyeQueue = Material::TransparentQueue + 1;

Models::Variables FurVariables(const CatBody::Look& look) {
    // The live body draws its blob shadow and its eyes apart.
    Models::Variables variables = {
        {"breed", look.coat}, {"hat", look.hat}, {"cloth", look.cloth}, {"eyes", ""}, {"sh", "0"}};
    if (!look.acceAt.empty()) variables[look.acceAt] = look.acce;
    return variables;
}

// Gives the renderer a material of its own, copied from the one it was handed.
Material& OwnMaterial(MeshRenderer& renderer) {
    renderer.SetSharedMaterial(renderer.sharedMaterial()->Clone());
    return *renderer.sharedMaterial();
}

// The attach points sit where the model marks them.
void AddPoints(GameObject& root, const Model& model) {
    for (const char* name : {CatBones::LeftHandPoint, CatBones::ObjectPoint}) {
        GameObject* point = GameObject::Create(name, &root);
        for (const Model::Mark& mark : model.marks)
            if (mark.id == name) point->SetLocalPosition(mark.position);
    }
}

// The body's model, as the resource registry names it.
const std::string& ModelOf(bool kitten) {
    const ResourceManager& resources = ResourceManager::Instance();
    return kitten ? resources.kitty_og : resources.cat_og;
}

} // namespace

GameObject* CatBody::Make(bool kitten, const Look& look, const std::string& eyes) {
    const std::string& name = ModelOf(kitten);
    GameObject* root = GameObject::Create(name);
    GameObject* fur = GameObject::Create(FurName, root);
    Models::Dress(*fur, name, FurVariables(look));
    // The rig was made under the fur; it moves up to stand first under the root.
    if (GameObject* rig = fur->TryGetChild(0)) {
        rig->SetParent(root, false);
        rig->SetAsFirstSibling();
    }
    if (auto model = Models::Get(name, FurVariables(look))) AddPoints(*root, *model);
    if (MeshRenderer* renderer = Fur(*root)) {
        OwnMaterial(*renderer);
        renderer->tintShare = CatTint;
    }
    if (GameObject* head = CatBones::GetHead(*root)) {
        GameObject* layer = GameObject::Create(EyeName, head);
        layer->SetAsFirstSibling();
        // Always the stage's detail: a coarser eye layer would sink into the face when the head is
        // small on screen before the fur turns coarse with it.
        Models::Dress(*layer, EyeModel, {{"eyes", eyes}}, Models::Qualities[1]);
        if (auto* renderer = layer->GetComponent<MeshRenderer>()) {
            OwnMaterial(*renderer).SetRenderQueue(EyeQueue);
            renderer->tintShare = CatTint;
        }
    }
    return root;
}

void CatBody::Dress(GameObject& body, bool kitten, const Look& look) {
    MeshRenderer* renderer = Fur(body);
    if (!renderer) return;
    if (std::shared_ptr<Mesh> mesh = FurMesh(kitten, look)) renderer->SetMesh(std::move(mesh));
    renderer->SetCoarseMesh(Models::FarMesh(ModelOf(kitten), FurVariables(look)), Models::FarPixels);
}

std::shared_ptr<Mesh> CatBody::FurMesh(bool kitten, const Look& look) {
    auto model = Models::Get(ModelOf(kitten), FurVariables(look), Models::Qualities[1]);
    return model ? model->mesh : nullptr;
}

MeshRenderer* CatBody::Fur(GameObject& body) {
    GameObject* fur = body.TryGetChild(1);
    return fur ? fur->GetComponent<MeshRenderer>() : nullptr;
}

MeshRenderer* CatBody::EyeLayer(GameObject& body) {
    GameObject* head = CatBones::GetHead(body);
    GameObject* layer = head ? head->TryGetChild(0) : nullptr;
    return layer ? layer->GetComponent<MeshRenderer>() : nullptr;
}

float CatBody::EyeSwell(GameObject& body, float furSwell) {
    MeshRenderer* fur = Fur(body);
    GameObject* head = CatBones::GetHead(body);
    if (!fur || !head) return furSwell;
    // The head's rest frame holds the model's scale; its inverse turns model lengths into the head's.
    for (const MeshRenderer::Bone& bone : fur->bones())
        if (bone.object.TryGet() == head) return furSwell * glm::length(Vec3(bone.restInverse[1]));
    return furSwell;
}

void CatBody::ShowEyeTile(Material& eyes, const std::string& builtWith, const std::string& tile) {
    Vec4 from = TileAtlas::Place(builtWith), to = TileAtlas::Place(tile);
    eyes.SetTextureOffset(Vec2(to.x - from.x, to.y - from.y));
}

} // namespace mb
