/*
 * Builds three kinds of guest on one pattern. InitObject finds the model's renderer, seats one or
 * two cats made by MakeCat, keeps their animators and head bones in the guest's fields and sets
 * its height. SetEnableObject then plays the guest's clips on those kept animators, so it relies
 * on InitObject having run first.
 */
#include "stage/living/Sled.h"

#include "cats/AnimationListener.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace mb {
namespace {
const RegisterComponent<Sled> sled("Sled");
const RegisterComponent<ValentineCarpet> carpet("ValentineCarpet");
const RegisterComponent<AirPlane> airplane("AirPlane");

constexpr float SledHeight = -3.5f, CarpetHeight = -2.5f, PlaneHeight = -3.5f;
constexpr float RunnerSpeed = 0.4f, PlaneSpeed = 0.4f;
const Vec3 RunnerAt(0, 0, 0.7f), RiderAt(0, 0.22f, 0), RiderTurn(10, 0, 0);
const Vec3 CarpetTurn(0, 0, 0), PilotTurn(0, 0, 0);

// A missing part and a part without a renderer both give null, so the guest ends up with an empty
// reference.
MeshRenderer* RendererUnder(GameObject& root, const char* name) {
    GameObject* part = root.FindDeep(name);
    return part ? part->GetComponentInChildren<MeshRenderer>(true) : nullptr;
}

// Falls back to the root, so a model without the named seat still gets its cat, placed relative to
// the root.
GameObject& SeatOf(GameObject& root, const char* name) {
    GameObject* seat = root.FindDeep(name);
    return seat ? *seat : root;
}

// Reuses a listener already on the body, so initialising twice does not add a second one. Without
// a body the caller's reference stays as it was.
void Listen(Ref<AnimationListener>& listener, const GameObject* body, const Ref<GameObject>& head) {
    if (!body) return;
    GameObject& cat = const_cast<GameObject&>(*body);
    AnimationListener* ears = cat.GetComponent<AnimationListener>();
    if (!ears) ears = cat.AddComponent<AnimationListener>();
    ears->head = head;
    ears->SetBody(cat);
    listener = Ref<AnimationListener>(ears);
}

void PlayAt(const Ref<Animator>& anim, const char* state, float speed) {
    if (Animator* player = anim.TryGet()) {
        player->speed = speed;
        player->Play(state);
    }
}

} // namespace

void Sled::InitObject() {
    GameObject& root = gameObject();
    myRenderer = Ref<MeshRenderer>(RendererUnder(root, "model"));
    cats_[0] = MakeCat(root, RunnerAt, Vec3(0), "snow", "equip105", "cloth/equip1");
    cats_[1] = MakeCat(SeatOf(root, "seat"), RiderAt, RiderTurn, "calico", "equip113", "cloth/equip3");
    // Index 0 is the runner and 1 the rider in all three arrays; SetEnableObject picks the clips
    // by that order.
    for (size_t i = 0; i < cats_.size(); ++i) {
        anims[i] = cats_[i].anims;
        headBone[i] = cats_[i].headBone;
    }
    Listen(listener, cats_[1].body.TryGet(), headBone[1]);
    SetHeight(SledHeight);
}

void Sled::SetEnableObject() {
    for (const GuestCat& cat : cats_)
        HideEars(cat, true);
    PlayAt(anims[0], "run", RunnerSpeed);
    PlayAt(anims[1], "sled", 1);
}

void Sled::SetDisableObject() {
    for (const GuestCat& cat : cats_)
        HideEars(cat, false);
}

void ValentineCarpet::InitObject() {
    GameObject& root = gameObject();
    myRenderer = Ref<MeshRenderer>(RendererUnder(root, "model"));
    GuestCat cat = MakeCat(SeatOf(root, "cat_bone"), Vec3(0), CarpetTurn, "ginger", "equip121", "");
    anims = cat.anims;
    headBone = cat.headBone;
    Listen(listener, cat.body.TryGet(), headBone);
    SetHeight(CarpetHeight);
}

void ValentineCarpet::SetEnableObject() {
    PlayAt(anims, "valentinecarpet", 1);
}

// Only 1 keeps the model as it is; every other value mirrors it by negating x. SetChangeScale
// follows once the new scale is in place.
void ValentineCarpet::SetScale(int moveRand) {
    gameObject().SetLocalScale(moveRand == 1 ? Vec3(1) : Vec3(-1, 1, 1));
    SetChangeScale();
}

void AirPlane::InitObject() {
    GameObject& root = gameObject();
    myRenderer = Ref<MeshRenderer>(RendererUnder(root, "model"));
    GuestCat pilot = MakeCat(SeatOf(root, "seat"), Vec3(0), PilotTurn, "siamese", "", "cloth/equip1");
    anims = pilot.anims;
    headBone = pilot.headBone;
    SetHeight(PlaneHeight);
}

void AirPlane::SetEnableObject() {
    PlayAt(anims, "airplane", PlaneSpeed);
}

} // namespace mb
