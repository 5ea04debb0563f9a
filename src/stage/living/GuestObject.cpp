/*
 * Moves a guest in a straight line through the middle of the view and can build dressed cats for
 * it. Enabling the object starts a pass when autoStart is set; MoveStart sets position, heading,
 * speed and clock, and MoveCoroutine then advances them each frame until the guest switches itself
 * off. Derived kinds hook in through InitObject, SetEnableObject, SetDisableObject, MoveRand and
 * SetScale.
 */
#include "stage/living/GuestObject.h"

#include "cats/AnimationListener.h"
#include "cats/CatBody.h"
#include "cats/CatBones.h"
#include "cats/CatLooks.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "foundation/RandomHelpers.h"
#include "foundation/ResourceManager.h"
#include "stage/living/FlightPath.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

// Guests cross the middle of the view this high above the places (the kind's height is added), coming
// in from this far away.
constexpr float FlightBase = 5, ComeFrom = 15;
const Vec3 SideWay(0, 0, 1), FrontWay(-1, 0, 0);
constexpr float ApproachSpeed = 5, SeenSpeed = 1;
// The head's children that are its ears.
constexpr int LeftEar = 1, RightEar = 2;

} // namespace

void GuestObject::Awake() {
    InitObject();
    // The guest hides itself once set up, so a pass waits until someone activates it, as
    // Guests::SledOn does.
    gameObject().SetActive(false);
}

void GuestObject::OnEnable() {
    SetEnableObject();
    if (autoStart) MoveStart();
}

void GuestObject::OnDisable() {
    SetDisableObject();
}

int GuestObject::MoveRand() {
    return RandomHelpers::GetRandom(2);
}

void GuestObject::MoveStart() {
    // One draw decides both heading and scale: 1 flies along +z, 0 along -x, and SetScale gets the
    // same number so that a kind can match its scale to the heading.
    const int side = MoveRand();
    GameObject& root = gameObject();
    moveDir = side != 0 ? SideWay : FrontWay;
    // With the default height of -3.5 the guest flies at 5 - 3.5 = 1.5, starting 15 units before
    // the view's centre.
    root.SetPosition(FlightPath::PassStart(FlightBase + _height, moveDir, ComeFrom));
    root.SetRotation(math::LookRotation(moveDir));
    SetScale(side);
    duration = 0;
    speed = ApproachSpeed;
    // A mover left from an earlier pass would add its own step each frame, so it is stopped first.
    StopCoroutine(coMoveStart);
    coMoveStart = StartCoroutine(MoveCoroutine(Ref<GuestObject>(this)), "GuestObject.MoveCoroutine");
}

void GuestObject::SetChangeScale() {
    for (const Ref<GameObject>& node : ChangeScaleWhenMirrorRotation)
        if (GameObject* object = node.TryGet()) object->SetLocalScale(gameObject().localScale());
}

Routine GuestObject::MoveCoroutine(Ref<GuestObject> self) {
    bool looked = false;
    while (self) {
        const float delta = Time::deltaTime();
        if (self->myRenderer && self->myRenderer->isVisible()) {
            // The approach speed of 5 is cut to 1 in a single frame; after that speed changes by 1
            // per second, so an open screen halts the guest within a second.
            self->speed = std::min(SeenSpeed, self->speed);
            if (UI_Control::Instance().GetOpenUICount() > 0) {
                self->speed = math::MoveTowards(self->speed, 0, delta);
            } else {
                self->speed = math::MoveTowards(self->speed, SeenSpeed, delta);
                self->duration += delta;
            }
            // The clock also ran during the unseen approach: after 2 s out of view, the glance
            // comes once 3.5 s in view have passed. It stands still while a screen is open.
            if (self->listener && !looked && self->duration > LookAfter) {
                looked = true;
                self->listener->LookCamera(LookSeconds);
            }
        } else {
            self->duration += delta;
            // Seen and unseen time share this clock, so a guest already at 14 s leaves after just
            // over 1 s out of sight.
            if (self->duration > GoneAfter) {
                self->gameObject().SetActive(false);
                co_return;
            }
        }
        GameObject& root = self->gameObject();
        root.SetPosition(root.position() + self->moveDir * (self->speed * delta));
        co_await WaitFrame{};
    }
}

GuestObject::GuestCat GuestObject::MakeCat(GameObject& parent, Vec3 at, Vec3 turn, const std::string& coat,
                                           const std::string& hat, const std::string& cloth) {
    CatBody::Look look;
    look.coat = coat.empty() ? CatLooks::DefaultCoat : coat;
    look.hat = hat;
    look.cloth = cloth;
    GameObject* body = CatBody::Make(false, look, CatLooks::OpenEyes(0));
    GuestCat cat;
    // Without a body the caller gets empty references, which HideEars accepts.
    if (!body) return cat;
    body->SetParent(&parent, false);
    body->SetLocalPosition(at);
    body->SetLocalEulerAngles(turn);
    Animator* anim = body->GetComponent<Animator>();
    if (!anim) anim = body->AddComponent<Animator>();
    anim->SetController(ResourceManager::Instance().controller_cat);
    cat.body = Ref<GameObject>(body);
    cat.anims = Ref<Animator>(anim);
    cat.headBone = Ref<GameObject>(CatBones::GetHead(*body));
    return cat;
}

void GuestObject::HideEars(const GuestCat& cat, bool hide) {
    GameObject* head = cat.headBone.TryGet();
    if (!head) return;
    // Ears are scaled to nothing and back to exactly 1, so any other scale they had is not
    // restored.
    for (int ear : {LeftEar, RightEar})
        if (GameObject* part = head->TryGetChild(ear)) part->SetLocalScale(Vec3(hide ? 0.0f : 1.0f));
}

} // namespace mb
