/*
 * Drives a delivery basket and the particle show that plays when its product goes in. The other
 * steps reach the basket through the work's `_carrier` and quietly do nothing for parts that are
 * missing. In a delivery, ToHand shows the basket in the paw, PutIn takes a show from the shared
 * pool and returns a reference to it, and Release must get that reference back so the show can
 * return to the pool. Between PutIn and Release the show hangs under the basket, so it has to be
 * detached before the basket hides.
 */
#include "stage/Carrier.h"

#include "cats/CatBones.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Model.h"
#include "foundation/MotionHelpers.h"
#include "foundation/ResourceManager.h"
#include "stage/Spawn.h"
#include "stage/skins/SkinObjects.h"

#include <algorithm>
#include <optional>

namespace mb {
namespace {

constexpr const char* IdleClip = "carrier_idle";
constexpr const char* PutClip = "carrier_put";
constexpr const char* DownClip = "carrier_down";
constexpr int ToHandSpeed = 10;
const WaitSeconds ShowLasts{1};

// The product each row carries, as a position in the stage's list of product models; every row
// not named here carries the first.
struct Product {
    int workIndex;
    int model;
};
// Searched from the front with the first match winning, so a row should appear once; the order of
// the rows is otherwise free.
constexpr Product Products[] = {{13, 1}, {9, 2},   {4, 3},   {63, 3},  {27, 4},  {51, 4},  {25, 5}, {37, 5},
                                {40, 5}, {23, 6},  {45, 6},  {47, 6},  {53, 6},  {21, 7},  {19, 8}, {16, 9},
                                {31, 9}, {42, 10}, {49, 11}, {57, 12}, {59, 13}, {61, 14}, {65, 15}};

// The carrier's first child is the basket, which holds the clip player, and the basket's own first
// child is the slot for the product.
GameObject* Basket(const Work& work) {
    GameObject* carrier = work._carrier.TryGet();
    return carrier ? carrier->TryGetChild(0) : nullptr;
}

void PlayClip(const Work& work, const char* clip) {
    GameObject* basket = Basket(work);
    if (auto* player = basket ? basket->GetComponent<ClipPlayer>() : nullptr) player->Play(clip);
}

} // namespace

// The shows' pool and the plain colour of their drops, kept for the stage that made them: a copy
// handed to a kitchen without skin colours takes its drops' colour back.
struct Carrier::Shows {
    std::optional<mb::Pool> pool;
    // Stays white when the template's first child has no particle system to read a colour from.
    Color plainDrops = Color::White();
};

// Builds the pool on first need. When the path is empty or the template can't be made, it returns
// with no pool and the next call tries again, so callers must test `pool` before using it.
Carrier::Shows& Carrier::pool_ptMaterial() {
    static Shows shows;
    // The initialiser of a local static runs once, so the reset hook is registered a single time
    // however often this is called.
    static const bool resetHook = (Engine::OnReset([] { shows = {}; }), true);
    (void)resetHook;
    // The template copy went with the stage's scene: a new stage makes its own.
    if (shows.pool && !shows.pool->trans_og) shows = {};
    if (shows.pool) return shows;
    const std::string& path = ResourceManager::Instance().ptMaterial_og;
    GameObject* og = path.empty() ? nullptr : Templates::Instantiate(path);
    if (!og) return shows;
    og->SetActive(false);
    // The plain colour is read from the template itself, before any copy can be tinted for a
    // kitchen.
    if (GameObject* drops = og->TryGetChild(0))
        if (auto* particles = drops->GetComponent<ParticleSystem>()) shows.plainDrops = particles->startColor;
    shows.pool.emplace(*og);
    return shows;
}

// Row 63 gives 3, for example, while row 5 is not in the table and gives 0.
int Carrier::ProductOf(int workIndex) {
    for (const Product& product : Products)
        if (product.workIndex == workIndex) return product.model;
    return 0;
}

std::string Carrier::GetMaterialTex(int workIndex) {
    const std::vector<std::string>& models = ResourceManager::Instance().tex_Material;
    if (models.empty()) return {};
    const size_t model = size_t(ProductOf(workIndex));
    // With ten models listed, row 65 asks for position 15 and gets the model at 0 instead.
    return models[model < models.size() ? model : 0];
}

// The work is only read here, so the caller must store the result in its `_carrier` for the other
// steps to find it. A carrier without a basket or slot is still returned, just without a product.
GameObject* Carrier::Make(const Work& work) {
    ResourceManager& resources = ResourceManager::Instance();
    if (resources.carrier_og.empty()) return nullptr;
    GameObject* carrier = Templates::Instantiate(resources.carrier_og);
    if (!carrier) return nullptr;
    GameObject* basket = carrier->TryGetChild(0);
    GameObject* slot = basket ? basket->TryGetChild(0) : nullptr;
    const std::string product = GetMaterialTex(work.Index());
    if (slot && !product.empty()) Models::Dress(*slot, product);
    carrier->SetActive(false);
    return carrier;
}

void Carrier::ToHand(Work& work, const Unit& unit) {
    GameObject* carrier = work._carrier.TryGet();
    GameObject* body = unit._body.TryGet();
    GameObject* hand = body ? CatBones::GetLeftHand(*body, false) : nullptr;
    if (!carrier || !hand) return;
    carrier->SetParent(hand);
    carrier->SetActive(true);
    // The basket already hangs from the paw; this moves it to zero offset and no rotation there.
    // Without a stage it keeps the placement it had when attached.
    if (Spawn* stage = Spawn::Instance())
        stage->StartCoroutine(
            MotionHelpers::TransformTarget(work._carrier, Vec3(0), Quat(1, 0, 0, 0), ToHandSpeed),
            "Spawn.CarrierToHand");
    PlayClip(work, IdleClip);
}

// The first colour list among the kitchen's skin entries is its food's: the soup, the juice, the oil.
void Carrier::TakeKitchenColour(GameObject& show, Work& kitchen) {
    GameObject* place = kitchen._place.TryGet();
    GameObject* drops = show.TryGetChild(0);
    auto* particles = drops ? drops->GetComponent<ParticleSystem>() : nullptr;
    if (!particles) return;
    // Set ahead of the early returns below, so a kitchen with no place, asset or colour list
    // leaves the drops plain.
    particles->startColor = pool_ptMaterial().plainDrops;
    if (!place || !kitchen._asset) return;
    const SkinObjects skins = SkinObjects::Of(*place, false);
    if (skins.MaterialColors.empty()) return;
    const std::vector<Color>& colors = skins.MaterialColors.front().Change_Colors;
    const std::vector<int>& listed = kitchen._asset->existWorkSkins;
    // The two lists run in parallel: with skins {4, 7, 9} and 7 equipped, the position is 1 and
    // the second colour is taken. A skin that isn't listed gives the list's size, which the check
    // below turns away.
    const auto position =
        size_t(std::find(listed.begin(), listed.end(), kitchen.EquipedWorkSkin()) - listed.begin());
    if (position < listed.size() && position < colors.size()) particles->startColor = colors[position];
}

// The result is empty when there is no basket or no show; the put clip has still played in the
// second case, and Release accepts an empty reference.
Ref<GameObject> Carrier::PutIn(Work& work, Work& kitchen, Vec3 turn) {
    GameObject* basket = Basket(work);
    if (!basket) return {};
    PlayClip(work, PutClip);
    Shows& shows = pool_ptMaterial();
    GameObject* show = shows.pool ? shows.pool->GetTransFromCache() : nullptr;
    if (!show) return {};
    GameObject* from = basket->TryGetChild(0) ? basket->TryGetChild(0) : basket;
    show->SetParent(from, false);
    // A pooled show can carry the placement of its last use, so position, scale and turn are all
    // set anew relative to its new parent.
    show->SetLocalPosition(Vec3(0));
    show->SetLocalScale(Vec3(1));
    show->SetLocalEulerAngles(turn);
    TakeKitchenColour(*show, kitchen);
    show->SetActive(true);
    if (auto* pt_material = show->GetComponent<ParticleSystem>()) {
        // Drops left from an earlier use are wiped before the show starts again.
        pt_material->Clear();
        pt_material->Play();
    }
    return Ref<GameObject>(show);
}

void Carrier::Release(Work& work, Ref<GameObject> show) {
    if (GameObject* object = show.TryGet()) {
        // Detached first, because hiding the carrier below would hide a show still hanging under
        // it.
        object->SetParent(nullptr);
        if (auto* particles = object->GetComponent<ParticleSystem>()) particles->Stop();
        // With no stage to wait on, the show goes back at once.
        if (Spawn* stage = Spawn::Instance())
            stage->StartCoroutine(ReturnPtMaterialCashe(show), "Spawn.ReturnPtMaterialCashe");
        else
            GiveBack(*object);
    }
    if (GameObject* carrier = work._carrier.TryGet()) carrier->SetActive(false);
}

// The reference is held by value across the wait and looked up again afterwards, since the object
// may be destroyed in that second.
Routine Carrier::ReturnPtMaterialCashe(Ref<GameObject> show) {
    co_await ShowLasts;
    GameObject* object = show.TryGet();
    if (!object) co_return;
    if (auto* particles = object->GetComponent<ParticleSystem>()) {
        particles->Stop();
        particles->Clear();
    }
    GiveBack(*object);
}

void Carrier::GiveBack(GameObject& show) {
    Shows& shows = pool_ptMaterial();
    // With no pool to return to, the show is merely hidden.
    if (shows.pool) shows.pool->ReturnCache(&show);
    show.SetActive(false);
}

void Carrier::SetDown(Work& work) {
    PlayClip(work, DownClip);
}

} // namespace mb
