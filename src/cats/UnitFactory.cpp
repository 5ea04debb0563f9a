/*
 * Turns saved cat and kitten records into units with bodies in the scene. The setters find or add
 * the unit of a record, link it to its work, and then run the build: the body is made on the first
 * pass and reshaped on each later one, the shadow, listeners, place and blinking follow unless
 * just the body is wanted, and the equipment is loaded last. The steps share the references kept
 * in the unit, so the body has to come first. Where a work is in use, a routine started after the
 * build takes the unit on from there.
 */
#include "cats/UnitFactory.h"

#include "cats/AnimationListener.h"
#include "cats/CatBody.h"
#include "cats/CatBones.h"
#include "cats/CatLooks.h"
#include "cats/Shadow.h"
#include "cats/WorkPlaceInfo.h"
#include "collections/Skills.h"
#include "economy/WorkTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/OrvetCoroutine.h"
#include "foundation/ResourceManager.h"
#include "state/DataManager.h"
#include "tower/TowerAnimationListener.h"
#include "tower/Tower_Units.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<UnitFactory> registration("UnitFactory");

// The body type of a town's first cat.
constexpr int FirstCatType = 23;
constexpr float RunSpeed = 3;
// The agent counts as arrived within this distance of its goal.
constexpr float StoppingDistance = 0.1f;
// A cat added just now waits up here, out of sight, until its run in starts.
const Vec3 OutOfSight(0, 100, 0);
constexpr float KittyShadow = 0.7f;
constexpr int BodyQueue = Material::OpaqueQueue + 2;
constexpr int CheekChild = 3;

void SetScale(GameObject* node, Vec3 scale) {
    if (node) node->SetLocalScale(scale);
}

// The body material by the type: see-through, glowing and rim-lit, or plain. A body built again
// for another type starts from a plain coat.
void DressMaterials(Unit& unit, Material& fur, Material* eyes) {
    // Read without a test: the type must be set, and SpawnBody returns before this call when there
    // is none.
    const Entity_CatType::Param& type = *unit._asset;
    const float fat = type.fatFactor;
    fur.SetFloat("_Fat", fat);
    fur.SetRenderQueue(BodyQueue);
    // The plain case at the end sets nothing but the shader, so it relies on the values written
    // from here on; without them a coat that glowed before would keep its _Glow of 1 and its tint.
    fur.SetFloat("_Alpha", 1);
    fur.SetFloat("_Glow", 0);
    fur.SetColor("_Color", Color::White());
    fur.SetFloat("_Rim", 0);
    fur.SetFloat("_ZWrite", 0);
    // See-through is tested first, so a type with both translucency and a glow or rim gets the
    // see-through shader alone.
    if (type.Active_Alpha()) {
        fur.SetShader(CatBones::Shader_Unit_Alpha());
        fur.SetFloat("_Offset", unit._shaderOffset);
        fur.SetFloat("_Alpha", type.alphaFactor);
        // Drawn after the opaque world, so that it blends onto what stands behind it, and only its
        // nearest surface: the limbs and the far side stay hidden inside.
        fur.SetRenderQueue(Material::TransparentQueue);
        fur.SetFloat("_ZWrite", 1);
    } else if (type.Enable_GlowRimShader()) {
        fur.SetShader(CatBones::Shader_Unit_GlowRimLight());
        // The offset was drawn at random when the unit was made, so it differs between cats but
        // stays the same when one cat is built again.
        fur.SetFloat("_Offset", unit._shaderOffset);
        const bool glow = type.Active_Glow();
        // One shader serves glow, rim or both, so each toggle is written in both directions; a
        // rim-only type must turn the emission off.
        fur.SetFloat("_isToggled_Emission", glow ? 1 : 0);
        if (glow) {
            fur.SetFloat("_EmissionMultiplier", type.glowFactor);
            fur.SetColor("_EmissionColor", type.GlowColor());
            // A glowing coat ignores light and night, tinted towards its glow colour.
            fur.SetFloat("_Glow", 1);
            // With a glow factor of 0.25 and a pure red glow, white becomes (1, 0.75, 0.75).
            fur.SetColor("_Color", Color::Lerp(Color::White(), type.GlowColor(), type.glowFactor));
        }
        const bool rim = type.Active_Rim();
        fur.SetFloat("_isToggled_RimLight", rim ? 1 : 0);
        if (rim) {
            fur.SetFloat("_RimIntensity", type.rimFactor);
            fur.SetColor("_RimColor", type.RimColor());
            fur.SetFloat("_Rim", type.rimFactor);
        }
    } else {
        fur.SetShader(CatBones::Shader_Unit_Normal());
    }
    if (!eyes) return;
    // The eye layer takes its own swell, worked out from the body and the coat's fatness, in place
    // of the raw factor.
    if (unit._body) eyes->SetFloat("_Fat", CatBody::EyeSwell(*unit._body, fat));
    // The eyes fade together with the fur. The 1 is needed too, as nothing else here resets the
    // eye material after a see-through type.
    eyes->SetFloat("_Alpha", type.Active_Alpha() ? type.alphaFactor : 1);
}

} // namespace

void UnitFactory::Awake() {
    current_ = this;
}

void UnitFactory::OnDestroy() {
    // If another factory woke before this one was destroyed, it is already the current one and
    // must not be cleared.
    if (current_ == this) current_ = nullptr;
}

std::shared_ptr<UnitData> UnitFactory::NewUnitData(int workId) {
    DataManager& dm = DataManager::Instance();
    // Read before the record is added, because afterwards the list would no longer tell whether
    // this is the first cat.
    bool first = dm.mGameData.ltUnitData.empty();
    return dm.AddUnitData(first ? FirstCatType : dm.GetRandomBodyType(-1), workId, first);
}

// Records are matched by pointer, not by content: the same record gives back the same unit with
// its body, while an equal copy of it would get a second unit.
std::shared_ptr<Unit> UnitFactory::FindOrAdd(std::vector<std::shared_ptr<Unit>>& list,
                                             const std::shared_ptr<UnitData>& data) {
    for (const std::shared_ptr<Unit>& unit : list)
        if (unit->_data == data) return unit;
    auto unit = std::make_shared<Unit>();
    unit->_data = data;
    unit->_shaderOffset = Random::Range(0.0f, 1.0f);
    list.push_back(unit);
    return unit;
}

std::shared_ptr<Unit> UnitFactory::SetUnit(const std::shared_ptr<UnitData>& data,
                                           const std::shared_ptr<Work>& work, bool unitAdd) {
    std::shared_ptr<Unit> unit = FindOrAdd(units, data);
    // The link is weak and is set only when no live work is held, so calling again with another
    // work leaves the cat's first one in place.
    if (!unit->_work.lock()) unit->_work = work;
    if (work) work->_unit = unit;
    unit->_heartLevel = Skills::Instance().GetUnitHeartLevel(*data).level;
    Skills::Instance().CalculateUnitSkill(*unit);
    // With no work, or with one that lacks data or sits in storage, the unit is still listed and
    // linked but gets no body and no routine.
    if (work && work->_data && !work->_data->isStoredAtFacilityStorage()) {
        SpawnCat(unit, unitAdd, false, 1);
        // The flag is the reverse of the one given to SpawnCat: an added cat starts out of sight,
        // a loaded one has already been put at its work's body point.
        OrvetCoroutine::Start(StartMoveAndWork(unit, !unitAdd), "StartMoveAndWork");
    }
    return unit;
}

std::shared_ptr<Unit> UnitFactory::SetUnit(const std::shared_ptr<UnitData>& data) {
    std::shared_ptr<Unit> unit = FindOrAdd(units, data);
    // Runs on every call, so asking again for a known record refreshes its body instead of making
    // another.
    SpawnCat(unit, false, false, 1);
    return unit;
}

std::shared_ptr<Unit> UnitFactory::SetKitty(const std::shared_ptr<UnitData>& data,
                                            const std::shared_ptr<Work>& work) {
    std::shared_ptr<Unit> unit = FindOrAdd(kitties, data);
    if (!unit->_work.lock()) unit->_work = work;
    // A kitten without a work is listed but stays without a body.
    if (!work) return unit;
    work->_unit = unit;
    if (!work->_data || work->_data->isStoredAtFacilityStorage()) return unit;
    // Built before the choice below, so that a kitten that is away has a body to hide.
    SpawnKitty(unit, false, 1);
    if (work->_data->_currentValue != 0) {
        // Away on a trip.
        KittyStopAndHide(*unit);
        WorkStart(unit);
    } else {
        OrvetCoroutine::Start(StartMoveAndPlay(unit), "StartMoveAndPlay");
    }
    return unit;
}

void UnitFactory::SpawnBody(Unit& unit, float outlineFactor, bool isKitty) {
    if (!unit._data) return;
    unit._asset = AssetManager::Instance().asset_catType.list.Find(unit._data->_type);
    // An unknown type falls back to the first cat's. If that row is missing too, the body is still
    // made below, but the function returns before it is named, shaped or coloured.
    if (!unit._asset) unit._asset = AssetManager::Instance().asset_catType.list.Find(FirstCatType);
    // Everything in this block happens once per body; running it again would stack further
    // listeners and agents on the same object.
    if (!unit._body) {
        auto [body, anim] = GetInstanceCatBody(isKitty, false, CatEquipment::LookOf(unit));
        unit._body = Ref<GameObject>(body);
        // The model must keep its skeleton as the first child: the shadow follows this node and
        // takes the ground height from its parent.
        unit._bip = Ref<GameObject>(body->TryGetChild(0));
        unit._renderer = Ref<MeshRenderer>(CatBody::Fur(*body));
        if (MeshRenderer* eyes = CatBody::EyeLayer(*body)) unit._matEye = eyes->sharedMaterial();
        unit._anim = Ref<Animator>(anim);
        auto* listener = body->AddComponent<AnimationListener>();
        unit._animListener = Ref<AnimationListener>(listener);
        listener->WatchMoves(*anim);
        // In the tower the body also hears the events of its clips for furniture.
        if (SceneFlow::IsTowerScene()) {
            auto* tower = body->AddComponent<TowerAnimationListener>();
            tower->Anim = Ref<Animator>(anim);
            unit._towerAnimListener = Ref<TowerAnimationListener>(tower);
        }
        auto* agent = body->AddComponent<NavMeshAgent>();
        agent->speed = RunSpeed;
        agent->stoppingDistance = StoppingDistance;
        // Disabled at first, so that building and placing the body starts no path following.
        agent->SetEnabled(false);
        unit._agent = Ref<NavMeshAgent>(agent);
    }
    GameObject& body = *unit._body;
    if (!unit._asset) return;
    const Entity_CatType::Param& type = *unit._asset;
    body.SetName(Format(isKitty ? KittyNameFormat : CatNameFormat, unit.DisplayIndex()));
    if (MeshRenderer* fur = unit._renderer.TryGet()) {
        Material& material = *fur->sharedMaterial();
        DressMaterials(unit, material, unit._matEye.get());
        // The width is read once, while it is still negative, and kept for the whole run. Reading
        // it on each build would scale a scaled value again: 0.02 with a factor of 0.5 would give
        // 0.01, then 0.005.
        if (_outlineWidth < 0) _outlineWidth = material.GetFloat("_OutlineWidth", 1);
        material.SetFloat("_OutlineWidth", _outlineWidth * outlineFactor);
    }
    GameObject* head = CatBones::GetHead(body);
    unit._headBone = Ref<GameObject>(head);
    unit._rightHand = Ref<GameObject>(CatBones::GetRightHand(body, false));
    if (head && unit._animListener) unit._animListener->SetHead(*head);
    if (head) {
        // The fur swells by the fatness along its normals; the head shrinks by four times as much,
        // so that a fat cat's swollen face keeps the size of a slim one's.
        const float fat = type.fatFactor;
        // A neck size of zero or less counts as 1, which also keeps the division below from
        // dividing by zero.
        const float neck = type.neckSize > 0 ? type.neckSize : 1;
        // The head hangs from the neck and inherits its scale, so the neck is divided out. With a
        // head size of 1.2 and a neck size of 1.5 the local factor is 0.8, and 0.8 times 1.5 gives
        // 1.2 again.
        head->SetLocalScale(CatBones::GetHeadBoneSize(fat) * type.headSize / neck);
        SetScale(head->parent(), Vec3(neck));
        SetScale(head->TryGetChild(CheekChild), Vec3(type.cheekSize));
    }
    // Slot 0 holds the open eyes and the later slots the other tiles of the same colour. All are
    // refilled on each build, before ShowEyes picks one, so that a changed type does not keep old
    // eyes.
    unit._eyeTex[0] = CatLooks::OpenEyes(type.eyeColor);
    for (int k = 1; k < CatLooks::EyeTiles; ++k)
        unit._eyeTex[size_t(k)] = CatLooks::EyeTile(type.eyeColor, k);
    ShowEyes(unit, 0);
    // Resets the ears on each build; this has to stay ahead of the equipment, which the spawn
    // functions load after the body.
    CatBones::HideEar(unit, false);
    SetScale(CatBones::GetTailRoot(body), Vec3(float(type.tail)));
}

std::pair<GameObject*, Animator*> UnitFactory::GetInstanceCatBody(bool isKitty, bool isSampleBody,
                                                                  const CatBody::Look& look) {
    // Eye colour 0 is only a start: SpawnBody shows the type's own eyes afterwards, and other
    // callers have to set theirs.
    GameObject* body = CatBody::Make(isKitty, look, CatLooks::OpenEyes(0));
    auto* anim = body->AddComponent<Animator>();
    const ResourceManager& resources = ResourceManager::Instance();
    if (isKitty)
        anim->SetController(resources.controller_kitty);
    else if (isSampleBody || !SceneFlow::IsTowerScene())
        anim->SetController(resources.controller_cat);
    else
        anim->SetController(Tower_Units::TowerController);
    return {body, anim};
}

void UnitFactory::SpawnShadow(Unit& unit, bool isKitty) {
    if (!unit._body) return;
    if (!unit._shadow) {
        GameObject* shadow = Models::Instantiate(ResourceManager::Instance().shadow_og);
        shadow->SetName(Format(isKitty ? KittyShadowFormat : CatShadowFormat, unit.DisplayIndex()));
        auto* follow = shadow->AddComponent<Shadow>();
        if (unit._bip) follow->SetTarget(*unit._bip);
        unit._shadow = Ref<GameObject>(shadow);
        // Made once, so a kitten's shadow shrinks once however often it is built again.
        if (isKitty) shadow->SetLocalScale(shadow->localScale() * KittyShadow);
    }
    // Set on every call, not just when the shadow is made, since a rebuilt unit may have changed
    // type. A see-through cat shows no shadow; a unit without a type does.
    unit._shadow->SetActive(!(unit._asset && unit._asset->Active_Alpha()));
}

void UnitFactory::StartTwinkle(const std::shared_ptr<Unit>& unit) {
    // One blink routine per body, however often the body is built again.
    if (Routines::IsRunning(unit->_twinkleCoroutine)) return;
    unit->_twinkleCoroutine = OrvetCoroutine::Start(Twinkle(unit), "Twinkle");
}

void UnitFactory::SpawnCat(const std::shared_ptr<Unit>& unit, bool isAdd, bool bodyOnly,
                           float outlineFactor) {
    SpawnBody(*unit, outlineFactor, false);
    if (!unit->_body) return;
    // Linked ahead of the `bodyOnly` test, so a body-only cat in the tower has its unit here as
    // well.
    if (TowerAnimationListener* tower = unit->_towerAnimListener.TryGet()) tower->Unit = unit;
    if (!bodyOnly) {
        SpawnShadow(*unit, false);
        if (unit->_animListener) unit->_animListener->Init(unit);
        // Handlers run before the cat is placed and equipped, and run again each time it is
        // rebuilt.
        if (onUnitSpawned) onUnitSpawned(unit);
        std::shared_ptr<Work> work = unit->_work.lock();
        if (work && work->_carrier)
            if (GameObject* hand = CatBones::GetLeftHand(*unit->_body, false)) {
                // The work's carried object joins the left hand with no offset or turn of its own,
                // and starts hidden.
                work->_carrier->SetParent(hand, false);
                work->_carrier->SetLocalPosition(Vec3(0));
                work->_carrier->SetLocalRotation(Quat(1, 0, 0, 0));
                work->_carrier->SetActive(false);
            }
        if (work && work->_data && BendsSpine(work->_data->_assetIndex) && unit->_animListener)
            unit->_animListener->SetSpine();
        // Waiting out of sight wins over the work's body point. With neither, the body stays where
        // it is, as a rebuilt cat without a work does.
        if (isAdd) {
            unit->_body->SetPosition(OutOfSight);
        } else if (work && work->_info && work->_info->bodyPoint) {
            GameObject& point = *work->_info->bodyPoint;
            unit->_body->SetPositionAndRotation(point.position(), point.rotation());
        }
        StartTwinkle(unit);
    }
    LoadEquipAll(*unit);
}

void UnitFactory::SpawnKitty(const std::shared_ptr<Unit>& unit, bool bodyOnly, float outlineFactor) {
    SpawnBody(*unit, outlineFactor, true);
    if (!unit->_body) return;
    if (!bodyOnly) {
        SpawnShadow(*unit, true);
        if (unit->_animListener) unit->_animListener->Init(unit);
        if (onUnitSpawned) onUnitSpawned(unit);
        std::shared_ptr<Work> house = unit->_work.lock();
        if (house && house->_info) {
            WorkPlaceInfo& info = *house->_info;
            const bool rides =
                house->_asset && house->_asset->type == WorkType::KittyHouse && house->_asset->riding > 0;
            // A ridden house uses its ride point alone; if that is unset, the kitten is not moved,
            // even when there is a body point.
            GameObject* point = rides ? info.d_ride.TryGet() : info.bodyPoint.TryGet();
            if (point) unit->_body->SetPositionAndRotation(point->position(), point->rotation());
        }
        StartTwinkle(unit);
    }
    LoadEquipAll(*unit);
}

void UnitFactory::Delete_Unit(int unitIndex) {
    // Searches the cats only, by the index in their records; kittens are not looked at, and an
    // unknown index changes nothing.
    auto it = std::find_if(units.begin(), units.end(), [unitIndex](const std::shared_ptr<Unit>& unit) {
        return unit->_data && unit->_data->_index == unitIndex;
    });
    if (it == units.end()) return;
    // The copy keeps the unit alive past the erase, which ends the iterator and may drop the last
    // other owner.
    std::shared_ptr<Unit> unit = *it;
    units.erase(it);
    // The shadow is an object of its own and would be left behind if just the body were destroyed.
    // Parts that were never made are skipped.
    for (Ref<GameObject>* node : {&unit->_shadow, &unit->_acceTrans, &unit->_petTrans, &unit->_body})
        if (GameObject* object = node->TryGet()) GameObject::Destroy(object);
}

} // namespace mb
