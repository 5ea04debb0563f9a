/*
 * Builds the display bodies and makes them look like a given cat by copying from the body that cat
 * has in the scene, or from one spawned just for the copying. Dressing runs from fur and materials
 * through proportions and accessory to the pet, then hands the finished record to the body's
 * SampleMotion, which works on its own copy. Both screen bodies hang under an inner object inside
 * a holder: screens move the holder, while the inner object takes the extra turn. Which of the two
 * is shown is not stored but read from where the cat body stands, so showing must come before
 * placing.
 */
#include "cats/SampleBodies.h"

#include "cats/CatAccessories.h"
#include "cats/CatBodies.h"
#include "cats/CatBody.h"
#include "cats/CatBones.h"
#include "cats/CatEquipment.h"
#include "cats/CatLooks.h"
#include "cats/CatPets.h"
#include "cats/SampleMotion.h"
#include "cats/UnitFactory.h"
#include "economy/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiModels.h"
#include "foundation/AssetManager.h"
#include "foundation/ResourceManager.h"
#include "foundation/TimedActions.h"
#include "stage/pets/Pet.h"
#include "ui/framework/UI_Control.h"

#include <cmath>

namespace mb {
namespace {

constexpr const char* Idle = "idle0";
constexpr const char* HolderChild = "d_sampleBody";
// A holder sent to this y or higher is being parked, not placed on a screen.
constexpr float ParkHeight = 10000;
// A shown kitten stands this much higher, so that its smaller body meets the same floor.
constexpr float KittyRaise = 35;
// Positions among the head bone's children; the code relies on the body keeping this order.
constexpr int CheekChild = 3, HatChild = 4, LeftEar = 1, RightEar = 2;
constexpr float HatBase = 0.5f, HatByHead = 0.5f;
constexpr CatAccessories::Place WornPlaces[] = {CatAccessories::Place::Head, CatAccessories::Place::Spine0,
                                                CatAccessories::Place::Spine1, CatAccessories::Place::Spine2};

void CopyScale(GameObject* from, GameObject* to) {
    if (from && to) to->SetLocalScale(from->localScale());
}

// Cloning lets the display body set its own ambient factor without changing the cat in the scene.
// With no source material the renderer keeps what it has, and with no renderer the answer is null.
std::shared_ptr<Material> OwnCopy(MeshRenderer* renderer, const std::shared_ptr<Material>& from) {
    if (!renderer || !from) return renderer ? renderer->sharedMaterial() : nullptr;
    renderer->SetSharedMaterial(from->Clone());
    return renderer->sharedMaterial();
}

// Coat, garment, hat and head or spine accessory are one mesh; its material brings the type's
// shader, see-through and glow.
void DressFur(const Unit& unit, SampleBody& body, float ambient) {
    GameObject& root = *body._body;
    // The mesh is dressed first, then the materials from the cat's own renderer are laid over
    // whatever dressing chose.
    CatBody::Dress(root, body._isKitty, CatEquipment::LookOf(unit));
    if (unit._renderer) body._bodyMat = OwnCopy(CatBody::Fur(root), unit._renderer->sharedMaterial());
    if (unit._matEye) body._eyeMat = OwnCopy(CatBody::EyeLayer(root), unit._matEye);
    for (const std::shared_ptr<Material>& material : {body._bodyMat, body._eyeMat})
        if (material) material->SetFloat("_AmbientFactor", ambient);
    body._shaderOffset = unit._shaderOffset;
}

// Head, neck, cheeks and tail as the unit's body has them; the hat and the ears by the type and
// the hat's row, since the field body folds its hat away while it works at some places.
void CopyProportions(const Unit& unit, SampleBody& body) {
    GameObject* unitHead = unit._headBone.TryGet();
    GameObject* head = body._headBone.TryGet();
    // Without a head on both sides nothing is copied, so hat and ears also keep the state of the
    // last dressing.
    if (!unitHead || !head) return;
    CopyScale(unitHead, head);
    CopyScale(unitHead->parent(), head->parent());
    CopyScale(unitHead->TryGetChild(CheekChild), head->TryGetChild(CheekChild));
    CopyScale(CatBones::GetTailRoot(*unit._body), CatBones::GetTailRoot(*body._body));
    const CatBody::Look look = CatEquipment::LookOf(unit);
    // The first equipment slot holds the hat; a unit without data or slots counts as index 0.
    const int hatIndex = unit._data && !unit._data->_equipSlot.empty() ? unit._data->_equipSlot[0] : 0;
    const Entity_Equip::Param* hatRow = AssetManager::Instance().asset_equip.list.Find(hatIndex);
    const float headSize = unit._asset ? unit._asset->headSize : 1;
    GameObject* hat = head->TryGetChild(HatChild);
    body._headTrans = look.hat.empty() ? Ref<GameObject>() : Ref<GameObject>(hat);
    if (hat) {
        // The hat is part of the fur mesh, so it is folded away by scaling its bone to zero rather
        // than by switching an object off. A worn hat grows half as fast as the head: head size 1
        // gives 1, head size 1.4 gives 1.2.
        hat->SetLocalScale(look.hat.empty() ? Vec3(0) : Vec3(HatBase + HatByHead * headSize));
        hat->SetActive(true);
    }
    // Ears vanish the same way, but only when a hat is worn and its row asks for it; otherwise
    // they take the type's ear size, or 1 without a type.
    const bool hideEars = !look.hat.empty() && hatRow && hatRow->is_hideEar();
    Vec3 ears(1);
    if (unit._asset) ears = Vec3(unit._asset->earSizeX, unit._asset->earSizeY, unit._asset->earSizeZ);
    for (GameObject* ear : {body._earL.TryGet(), body._earR.TryGet()})
        if (ear) ear->SetLocalScale(hideEars ? Vec3(0) : ears);
}

// A floating pet or a ride stands beside the screen body as an object of its own.
void CopyOwnAccessory(const Unit& unit, SampleBody& body) {
    // Only a companion made for an earlier look is destroyed. For a worn accessory the ref names a
    // bone of the body itself, which has to stay.
    if (CatPets::IsOwnObject(body._acceTrans.TryGet())) GameObject::Destroy(body._acceTrans.TryGet());
    body._acceTrans = {};
    GameObject* made = CatPets::MakeRoomAccessory(unit, *body._body);
    if (!made) return;
    body._acceTrans = Ref<GameObject>(made);
    body._hideAcce = CatEquipment::AcceHideValue(unit);
}

// A worn accessory's bone is sized and raised by its kind on the unit's body; the same here.
void CopyAccessory(const Unit& unit, SampleBody& body) {
    const CatBody::Look look = CatEquipment::LookOf(unit);
    CopyOwnAccessory(unit, body);
    // A companion object was made, so there is no worn bone to size or record.
    if (body._acceTrans) return;
    body._hideAcce = look.acce.empty() ? 0 : CatEquipment::AcceHideValue(unit);
    if (look.acce.empty()) return;
    const CatAccessories::Place worn = CatAccessories::PlaceOf(body._hideAcce);
    // All four bones are copied, whichever is in use, so none keeps the size or height of an
    // earlier cat's accessory. Only the bone of the worn place is recorded as the accessory.
    for (CatAccessories::Place place : WornPlaces) {
        GameObject* from = unit._body->FindDeep(CatAccessories::BoneOf(place));
        GameObject* to = body._body->FindDeep(CatAccessories::BoneOf(place));
        if (!from || !to) continue;
        to->SetLocalScale(from->localScale());
        to->SetLocalPosition(from->localPosition());
        if (place == worn) body._acceTrans = Ref<GameObject>(to);
    }
}

} // namespace

// The body starts bare in the default coat with its ambient factor at 0. No SampleMotion is added
// here; CreateSampleBody does that for the bodies that need one.
SampleBody SampleBodies::MakeStillBody(bool isKitty, const std::string& name) {
    SampleBody body;
    CatBody::Look bare;
    bare.coat = CatLooks::DefaultCoat;
    auto [root, anim] = UnitFactory::GetInstanceCatBody(isKitty, true, bare);
    root->SetName(name);
    root->SetLocalPosition(Vec3(0));
    root->SetLocalRotation(Quat(1, 0, 0, 0));
    body._body = Ref<GameObject>(root);
    body._anim = Ref<Animator>(anim);
    if (MeshRenderer* fur = CatBody::Fur(*root)) body._bodyMat = fur->sharedMaterial();
    if (MeshRenderer* eyes = CatBody::EyeLayer(*root)) body._eyeMat = eyes->sharedMaterial();
    for (const std::shared_ptr<Material>& material : {body._bodyMat, body._eyeMat})
        if (material) material->SetFloat("_AmbientFactor", 0);
    GameObject* head = CatBones::GetHead(*root);
    body._headBone = Ref<GameObject>(head);
    if (head) {
        body._earL = Ref<GameObject>(head->TryGetChild(LeftEar));
        body._earR = Ref<GameObject>(head->TryGetChild(RightEar));
    }
    body._handR = Ref<GameObject>(CatBones::GetRightHand(*root, isKitty));
    body._targetObj = Ref<GameObject>(CatBones::GetObjectParent(*root));
    return body;
}

SampleBody SampleBodies::CreateSampleBody(bool isKitty, const std::string& name, bool inHolder) {
    SampleBody body = MakeStillBody(isKitty, name);
    GameObject* root = body._body.TryGet();
    // Screen bodies need d_sampleBody to exist already; portrait bodies are left outside the
    // holder, so moving it does not move them.
    if (inHolder) {
        root->SetParent(d_sampleBody.TryGet(), false);
        root->SetLocalPosition(Vec3(0));
        root->SetLocalRotation(Quat(1, 0, 0, 0));
    }
    auto* motion = root->AddComponent<SampleMotion>();
    body._motionScript = Ref<SampleMotion>(motion);
    // Handed over not yet blinking: the mouth moves from now on, the eyes once it is dressed.
    motion->SetSampleBody(body);
    body._twinkleOn = true;
    return body;
}

void SampleBodies::ReadySampleCat() {
    // The test asks the ref to the cat body, so a second call in the same scene makes nothing.
    if (IsReady()) return;
    GameObject* holder = GameObject::Create(HolderName);
    // Made before the bodies, because CreateSampleBody hangs the screen ones under it.
    d_sampleBody = Ref<GameObject>(GameObject::Create(HolderChild, holder));
    sampleBody_Cat = CreateSampleBody(false, "SampleBody_Cat", true);
    portraitBody_Cat = CreateSampleBody(false, "TextureBody_Cat", false);
    sampleBody_Kitty = CreateSampleBody(true, "SampleBody_Kitty", true);
    portraitBody_Kitty = CreateSampleBody(true, "TextureBody_Kitty", false);
    holder->SetLayerRecursively(Canvas::UiLayer);
    // Screens show their cat large, where stair-stepped edges would stand out beside the stage's.
    UiModels::SmoothEdges(*holder);
    // The kitten is set aside first, since parking reads which body is shown to choose the one it
    // scales.
    SetSampleBody_Active(false);
    Park();
    for (SampleBody* portrait : {&portraitBody_Cat, &portraitBody_Kitty}) {
        portrait->_body->SetPosition(DEFINE::SAMPLEBODY_UNVISIBLE);
        portrait->_body->SetLocalScale(PortraitScale);
        portrait->_body->SetLayerRecursively(PortraitLayer);
    }
}

// Chooses the body by the unit's kind. A screen body is dressed unlit whatever hideAmbient says,
// then shown; a portrait body is dressed where it stands and gets its scale back, so a change made
// since the last picture does not carry over.
void SampleBodies::RefreshSampleCat(Unit& unit, bool isSampleBody, bool hideAmbient) {
    if (!IsReady()) return;
    const bool kitten = unit.IsKitty();
    if (isSampleBody) {
        RefreshSampleCat(unit, kitten ? sampleBody_Kitty : sampleBody_Cat, true);
        SetSampleBody_Active(kitten);
        return;
    }
    SampleBody& portrait = kitten ? portraitBody_Kitty : portraitBody_Cat;
    portrait._body->SetLocalScale(PortraitScale);
    RefreshSampleCat(unit, portrait, hideAmbient);
}

void SampleBodies::RefreshSampleCat(Unit& unit, SampleBody& body, bool hideAmbient) {
    if (!body._body || !unit._data) return;
    // A cat without a body has no renderer, bones or eye material to copy from, so one is spawned
    // and equipped here. It goes again at the very end, after the last step that reads it; the
    // display body keeps its own material clones.
    const bool temporary = !unit._body;
    if (temporary) {
        UnitFactory::SpawnBody(unit, 1, unit.IsKitty());
        CatEquipment::LoadEquipAll(unit);
    }
    if (!unit._body) return;
    // Set before dressing, because DressFur picks the cat or kitten model by this flag.
    body._isKitty = unit.IsKitty();
    DressFur(unit, body, hideAmbient ? 0 : 1);
    CopyProportions(unit, body);
    body._eyeTex = unit._eyeTex;
    CopyAccessory(unit, body);
    // The pet is made anew at each dressing, so the old one must go first or both would stand
    // there.
    if (body._petTrans) GameObject::Destroy(body._petTrans.TryGet());
    body._petTrans = Ref<GameObject>(CatPets::MakeRoomFriend(unit, *body._body));
    // Objects added to the body while dressing need not be on its layer. The body's own layer is
    // spread over the whole tree again, so a portrait's new parts stay on the portrait layer and a
    // screen body's on the interface layer.
    const int layer = body._body->layer();
    if (body._anim) body._anim->Play(Idle);
    body._body->SetLayerRecursively(layer);
    body._twinkleOn = true;
    // Handed over again now that it blinks, so screen cats blink.
    if (body._motionScript) {
        body._motionScript->SetSampleBody(body);
        body._motionScript->EyeControl(0);
    }
    // Only the nodes go: removing a whole body would also end a photo mission the cat is offered.
    if (temporary) CatBodies::RemoveBodyNodes(unit);
}

void SampleBodies::ShowBody(SampleBody& body, bool show) {
    if (!body._body) return;
    body._body->SetLocalPosition(show ? Vec3(0) : DEFINE::SAMPLEBODY_LOCALHIDE);
    // The body stays active, so its routines keep running.
    body._body->SetActive(true);
    // A companion of its own, beside the body rather than on it, comes and goes with it. On a screen
    // it stands under the body's holder, beside the body, not inside it.
    GameObject* companion = body._acceTrans.TryGet();
    // An accessory on the body already moves aside with it and needs no switching.
    if (!companion || companion->IsChildOf(*body._body)) return;
    Pet* pet = companion->GetComponent<Pet>();
    if (!pet)
        companion->SetActive(show);
    else if (show)
        pet->Show();
    else
        pet->Hide();
}

// One of the two always stands at the holder's origin and the other aside; KittenShown depends on
// this.
void SampleBodies::SetSampleBody_Active(bool isKitty) {
    ShowBody(sampleBody_Kitty, isKitty);
    ShowBody(sampleBody_Cat, !isKitty);
}

void SampleBodies::SetSampleBodyParent(GameObject* parent) {
    // d_sampleBody is the inner object; the holder that screens move is its parent.
    GameObject* holder = d_sampleBody ? d_sampleBody->parent() : nullptr;
    if (!holder) return;
    holder->SetParent(parent, false);
    holder->SetLayerRecursively(Canvas::UiLayer);
}

// The cat body standing aside means the kitten is shown. This holds only while
// SAMPLEBODY_LOCALHIDE has an x below zero.
bool SampleBodies::KittenShown() const {
    return sampleBody_Cat._body && sampleBody_Cat._body->localPosition().x < 0;
}

// A kitten scale of 0.7, for instance, would give (1 / 0.7 - 1) * 35, which is 15 units.
float SampleBodies::KittenRaise() const {
    return KittenShown() ? std::abs((1 / DEFINE::KITTY_SCALE.y - 1) * KittyRaise) : 0.0f;
}

GameObject* SampleBodies::SetSampleBodyTransform(Vec3 pos, Quat rot, bool animOn, int childRot,
                                                 bool worldPos) {
    if (!sampleBody_Cat._body || !d_sampleBody) return nullptr;
    GameObject* holder = d_sampleBody->parent();
    if (!holder) return nullptr;
    // Judged by the y as given, before the kitten's raise is added, so the raise cannot turn a
    // placement into parking.
    const bool parking = pos.y >= ParkHeight;
    // Parked at the scene root, so that a screen going away cannot take the bodies with it.
    if (parking) holder->SetParent(nullptr, false);
    // A world position is used as it is; the raise is in a screen's units and applies to local
    // placement alone.
    if (worldPos) {
        holder->SetPosition(pos);
    } else {
        pos.y += KittenRaise();
        holder->SetLocalPosition(pos);
    }
    // Only the shown body gets the default scale back; the one set aside keeps its own.
    SampleBody& shown = KittenShown() ? sampleBody_Kitty : sampleBody_Cat;
    shown._body->SetLocalScale(Default_SampleBody_Scale);
    holder->SetRotation(rot);
    // The holder's idle sway is not drawn in this game; the inner object stays put.
    (void)animOn;
    d_sampleBody->SetLocalScale(Vec3(1));
    d_sampleBody->SetLocalPosition(Vec3(0));
    d_sampleBody->SetLocalRotation(math::Euler(0, float(childRot), 0));
    if (!parking && shown._motionScript) shown._motionScript->ResetPosition();
    return shown._body.TryGet();
}

// The cat must be shown before the placing, which reads the shown body to decide on the raise and
// the scale.
GameObject* SampleBodies::SetSampleCatTransform(Vec3 pos, Quat rot, bool animOn, int childRot,
                                                bool worldPos) {
    SetSampleBody_Active(false);
    return SetSampleBodyTransform(pos, rot, animOn, childRot, worldPos);
}

void SampleBodies::StandOn(GameObject& parent, Vec3 pos, bool animOn) {
    if (!IsReady()) return;
    // The parent comes first, because pos is then taken in that parent's units.
    SetSampleBodyParent(&parent);
    SetSampleCatTransform(pos, DEFINE::SAMPLEBODY_ROT, animOn, 0, false);
}

// The kind is the caller's choice, so this can also drive the body that is set aside. The head's
// direction is reset after the new state has been started.
void SampleBodies::SetSampleBodyMotion(const std::string& state, float duration, bool isKitty) {
    SampleBody& body = isKitty ? sampleBody_Kitty : sampleBody_Cat;
    if (!body._anim) return;
    if (duration != 0)
        body._anim->CrossFade(state, duration);
    else
        body._anim->Play(state);
    if (body._motionScript) body._motionScript->ResetHeadDir();
}

// This and the three calls below reach the cat body alone, even while the kitten is shown. The
// kitten's motion can be had through ScreenMotion.
void SampleBodies::SetSampleBodySpecialMotion(bool on) {
    if (sampleBody_Cat._motionScript) sampleBody_Cat._motionScript->SetSpecialMotion(on);
}

void SampleBodies::SetSampleBodyGiftMode(bool on, bool skipMotion) {
    if (sampleBody_Cat._motionScript) sampleBody_Cat._motionScript->GiftModeOn(on, skipMotion);
}

void SampleBodies::SetSampleBodyEyeControl(int index) {
    if (sampleBody_Cat._motionScript) sampleBody_Cat._motionScript->EyeControl(index);
}

void SampleBodies::SetSampleBodyResetHeadDir() {
    if (sampleBody_Cat._motionScript) sampleBody_Cat._motionScript->ResetHeadDir();
}

void SampleBodies::ViewSampleBody_Acce_Pet(bool viewPet, bool viewAcce) {
    // The pet is switched first, so the early returns below, which concern the accessory, do not
    // affect it.
    if (GameObject* pet = sampleBody_Cat._petTrans.TryGet()) pet->SetActive(viewPet);
    GameObject* body = sampleBody_Cat._body.TryGet();
    GameObject* accessory = sampleBody_Cat._acceTrans.TryGet();
    if (!body || !accessory) return;
    // Walks up from the accessory; meeting the body on the way means it is worn on it and is left
    // as it is.
    for (GameObject* at = accessory; at; at = at->parent())
        if (at == body) return;
    accessory->SetActive(viewAcce);
}

SampleMotion* SampleBodies::ScreenMotion(bool isKitty) {
    if (!Exists()) return nullptr;
    // The record is a temporary copy, but the pointer leads to the component on the body, so it
    // outlives the copy.
    return Instance().GetSampleBody(isKitty)._motionScript.TryGet();
}

// Compares addresses, not contents, so a copy of a cat's record is not found. It turns a plain
// reference into shared ownership, which a caller can hold weakly across frames.
std::shared_ptr<Unit> SampleBodies::Find(const Unit& unit) {
    UnitFactory* factory = UnitFactory::Current();
    if (!factory) return nullptr;
    for (const auto* list : {&factory->units, &factory->kitties})
        for (const std::shared_ptr<Unit>& each : *list)
            if (each.get() == &unit) return each;
    return nullptr;
}

void SampleBodies::RefreshOpenEquipScreen(const Unit& unit, int slot, int item) {
    if (!UI_Control::Instance().IsOpenUI(eGUISetID::EquipInven)) return;
    // Held weakly, so waiting for the next frame does not keep a removed cat alive.
    std::weak_ptr<Unit> shown = ScreenUnit(unit);
    TimedActions::Instance().DoDelayAction(
        "SetEquip",
        [shown, slot, item] {
            // Dressing comes before the change motion because it puts the animator back in idle.
            // If the cat has gone meanwhile, the dressing is skipped but the motion is still asked
            // for.
            if (std::shared_ptr<Unit> each = shown.lock())
                SampleBodies::Instance().RefreshSampleCat(*each, true, true);
            // The default slot of -1 means dress only.
            if (slot >= 0) CatBodies::Instance().ChangeEquipMotion(slot, item);
        },
        nullptr);
}

// Answers a copy of the cats' list, without the kittens; it is empty when there is no factory.
std::vector<std::shared_ptr<Unit>> SampleBodies::GetUnits() const {
    UnitFactory* factory = UnitFactory::Current();
    return factory ? factory->units : std::vector<std::shared_ptr<Unit>>{};
}

} // namespace mb
