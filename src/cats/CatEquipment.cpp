#include "cats/CatEquipment.h"

#include "cats/CatAccessories.h"
#include "cats/CatBones.h"
#include "cats/CatLooks.h"
#include "cats/CatPets.h"
#include "cats/EquipLooks.h"
#include "cats/Portraits.h"
#include "cats/SampleBodies.h"
#include "cats/UnitFactory.h"
#include "collections/Equipment.h"
#include "economy/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "stage/Spawn.h"
#include "state/DataManager.h"
#include "tower/SpawnTower.h"

#include <algorithm>

namespace mb {
namespace {

// The hat rides on this child of the head bone (after the eye layer, the ears and the muzzle).
constexpr int HatChild = 4;
// The equipment textures: a garment is a tile of this folder, laid over the fur's body tile.
constexpr const char* EquipTex = "cloth/";
constexpr float HatBase = 0.5f, HatByHead = 0.5f;
// A hat's `hideAcce` of 1 hides an accessory worn on the head.
constexpr int HatHidesAccessory = 1;
constexpr float BlinkMin = 1, BlinkMax = 2;
const WaitSeconds BlinkShut{0.1f};
// How far from a place a cat stops, by its accessory's placement kind; any other kind stops here.
constexpr float DefaultDistance = 0.4f;
constexpr int FirstRideKind = 19;
constexpr float DistanceByKind[] = {0.6f, 0.4f, 0.6f, 0.7f, 0.4f, 0.7f, 0.7f};

const Entity_Equip::Param* Row(int index) {
    return AssetManager::Instance().asset_equip.list.Find(index);
}

// A piece the player does not own is not worn; a row with no record at all is.
bool Owned(const Entity_Equip::Param& row) {
    std::shared_ptr<EquipData> record = Equipment::Instance().GetEquipData(row);
    return !record || record->_level > 0;
}

int SlotValue(const Unit& unit, int slot) {
    if (!unit._data || int(unit._data->_equipSlot.size()) <= slot) return 0;
    return unit._data->_equipSlot[size_t(slot)];
}

std::string ClothTile(const Entity_Equip::Param& row) {
    return EquipTex + row.resName;
}

// Rebuilds the fur mesh when the look changed.
void Redress(Unit& unit) {
    if (!unit._body) return;
    CatBody::Dress(*unit._body, unit.IsKitty(), CatEquipment::LookOf(unit));
}

// A see-through cat's piece as clear as its coat.
void FadeWithCoat(const Unit& unit, GameObject& piece) {
    if (unit._asset && unit._asset->Active_Alpha())
        CatEquipment::SetRendererInHeadOrAcce(piece, unit._asset->alphaFactor, unit._shaderOffset);
}

// A fat cat's head piece widened round its face: the piece's renderer, else the first below it,
// on a mesh of its own, so that the model's shared mesh and the cat's next dressing stay as built.
void WidenForFat(const Unit& unit, GameObject& piece) {
    const float fat = unit._asset ? unit._asset->fatFactor : 0;
    if (fat == 0) return;
    MeshRenderer* renderer = piece.GetComponent<MeshRenderer>();
    if (!renderer) renderer = piece.GetComponentInChildren<MeshRenderer>(true);
    if (!renderer || !renderer->mesh()) return;
    std::shared_ptr<Mesh> own = Mesh::Combine({{renderer->mesh().get(), Mat4(1)}});
    EquipLooks::MeshExtend_Head(*own, fat);
    renderer->SetMesh(std::move(own));
}

GameObject* HatBone(const Unit& unit) {
    GameObject* head = unit._headBone.TryGet();
    return head ? head->TryGetChild(HatChild) : nullptr;
}

void DrawHat(Unit& unit, const Entity_Equip::Param& row, int current) {
    GameObject* hat = HatBone(unit);
    unit._headTrans = nullptr;
    if (current < 1) {
        CatBones::HideEar(unit, false);
        // A head accessory the hat hid comes back with the fur.
        Redress(unit);
        return;
    }
    CatBones::HideEar(unit, row.is_hideEar());
    Redress(unit);
    if (!hat || !Models::Exists(row.resName)) return;
    unit._headTrans = Ref<GameObject>(hat);
    const float headSize = unit._asset ? unit._asset->headSize : 1;
    hat->SetLocalScale(Vec3(HatBase + HatByHead * headSize));
    hat->SetActive(true);
    FadeWithCoat(unit, *hat);
    WidenForFat(unit, *hat);
}

void DrawAccessory(Unit& unit, const Entity_Equip::Param& row, bool worn) {
    if (unit._anim) unit._anim->SetInteger("moveType", 0);
    if (CatPets::IsOwnObject(unit)) GameObject::Destroy(unit._acceTrans.TryGet());
    unit._acceTrans = nullptr;
    Redress(unit);
    if (!worn) return;
    switch (CatAccessories::PlaceOf(row.hideAcce)) {
    case CatAccessories::Place::Pet:
        unit._acceTrans = Ref<GameObject>(CatPets::MakeFloatingPet(unit, row));
        break;
    case CatAccessories::Place::Ride:
        CatPets::MakeRide(unit, row);
        break;
    default:
        if (GameObject* worn = CatAccessories::Wear(unit, row)) {
            unit._acceTrans = Ref<GameObject>(worn);
            FadeWithCoat(unit, *worn);
            if (CatAccessories::PlaceOf(row.hideAcce) == CatAccessories::Place::Head)
                WidenForFat(unit, *worn);
        }
        break;
    }
}

// Whether the node is one of the body's own (a bone that a piece of the fur mesh rides on).
bool PartOf(const GameObject* node, const Unit& unit) {
    for (const GameObject* at = node; at; at = at->parent())
        if (at == unit._body.TryGet()) return true;
    return false;
}

// A piece is worn by one cat at a time: the first other cat wearing it gives it up. In the forest
// that is a cat of the town; in the tower, where few cats walk, any saved cat, and the one walking
// on the shown floor is drawn without it.
void TakeOffOtherCat(const Unit& unit, const Entity_Equip::Param& row, int item) {
    const int slot = row.type;
    if (SceneFlow::IsTowerScene()) {
        for (const std::shared_ptr<UnitData>& other : DataManager::Instance().mGameData.ltUnitData) {
            if (!other || other->_index == unit._data->_index) continue;
            if (int(other->_equipSlot.size()) <= slot || other->_equipSlot[size_t(slot)] != item) continue;
            Equipment::Instance().SetEquip(*other, slot, 0);
            Portraits::Instance().RemovePortrait(other->_index);
            if (std::shared_ptr<Unit> walking = SpawnTower::TowerCat(other->_index))
                CatEquipment::SetAppearance(*walking, row, true);
            return;
        }
        return;
    }
    UnitFactory* factory = UnitFactory::Current();
    if (!factory) return;
    for (const std::shared_ptr<Unit>& other : factory->units) {
        if (other.get() == &unit || SlotValue(*other, slot) != item) continue;
        CatEquipment::ChangeEquip(*other, item, false);
        Portraits::Instance().RemovePortrait(*other);
        return;
    }
}

} // namespace

CatBody::Look CatEquipment::LookOf(const Unit& unit) {
    CatBody::Look look;
    look.coat = CatLooks::CoatOf(unit._data ? unit._data->_type : 0);
    if (const Entity_Equip::Param* hat = SlotValue(unit, Hat) > 0 ? Row(SlotValue(unit, Hat)) : nullptr)
        if (Owned(*hat) && Models::Exists(hat->resName)) look.hat = hat->resName;
    if (const Entity_Equip::Param* cloth = SlotValue(unit, Cloth) > 0 ? Row(SlotValue(unit, Cloth)) : nullptr)
        if (Owned(*cloth) && Content::Exists("models/tiles/" + ClothTile(*cloth) + ".svg"))
            look.cloth = ClothTile(*cloth);
    const Entity_Equip::Param* acce =
        SlotValue(unit, Accessory) > 0 ? Row(SlotValue(unit, Accessory)) : nullptr;
    if (!acce || !Owned(*acce) || !Models::Exists(acce->resName)) return look;
    const CatAccessories::Place place = CatAccessories::PlaceOf(acce->hideAcce);
    const char* variable = CatAccessories::VariableOf(place);
    // A hat that hides accessories hides one worn on the head.
    const Entity_Equip::Param* hat = look.hat.empty() ? nullptr : Row(SlotValue(unit, Hat));
    if (!variable || (place == CatAccessories::Place::Head && hat && hat->hideAcce == HatHidesAccessory))
        return look;
    look.acce = acce->resName;
    look.acceAt = variable;
    return look;
}

void CatEquipment::LoadEquipAll(Unit& unit) {
    if (!unit._data) return;
    std::vector<int>& slots = unit._data->_equipSlot;
    if (slots.size() < SlotCount) slots.resize(SlotCount, 0);
    for (int slot = 0; slot < SlotCount; ++slot)
        LoadEquip(unit, slot, slots[size_t(slot)]);
}

void CatEquipment::LoadEquip(Unit& unit, int slot, int index) {
    // The garment slot also draws its empty row: bare fur.
    if (slot != Cloth && index <= 0) return;
    SetEquip(unit, Row(index), false, false);
}

void CatEquipment::SetEquip(Unit& unit, const Entity_Equip::Param* row, bool change, bool otherCheck) {
    if (!row || !unit._data) return;
    const int slot = row->type;
    if (slot < 0 || slot >= SlotCount) return;
    int item = row->index;
    if (change && SlotValue(unit, slot) == item) {
        item = 0;
    } else {
        if (!Owned(*row)) return;
    }
    if (change) Equipment::Instance().SetEquip(*unit._data, slot, item);
    SetAppearance(unit, *row, false);
    if (otherCheck && item != 0) TakeOffOtherCat(unit, *row, item);
    if (!change) return;
    Portraits::Instance().RemovePortrait(unit);
    if (!otherCheck) return;
    SampleBodies::Instance().RefreshOpenEquipScreen(unit, slot, item);
    // Dressing a cat in the forest counts for the running season's missions.
    if (SceneFlow::IsStageScene())
        DataManager::Instance().CountRunningSeasonMission(int(ChapterMissionType::Equip),
                                                          int(EventPassMissionType::Equip),
                                                          int(defSeasonMissionIndex::Equip));
}

void CatEquipment::ChangeEquip(Unit& unit, int index, bool otherCheck) {
    SetEquip(unit, Row(index), true, otherCheck);
}

void CatEquipment::SetAppearance(Unit& unit, const Entity_Equip::Param& row, bool hidePetAndAcce) {
    if (!unit._body) return;
    const int current = SlotValue(unit, row.type);
    GameObject& body = *unit._body;
    const Vec3 scale = body.localScale();
    body.SetLocalScale(Vec3(1));
    switch (row.type) {
    case Hat:
        DrawHat(unit, row, current);
        break;
    case Cloth:
        Redress(unit);
        break;
    case Accessory:
        DrawAccessory(unit, row, current >= 1 && !hidePetAndAcce);
        break;
    case Friends:
        if (unit._petTrans) GameObject::Destroy(unit._petTrans.TryGet());
        unit._petTrans = nullptr;
        unit._petScript = nullptr;
        if (current >= 1 && !hidePetAndAcce) CatPets::MakeFriend(unit, row, Spawn::Instance() != nullptr);
        break;
    default:
        break;
    }
    body.SetLocalScale(scale);
}

void CatEquipment::UnEquipAll(Unit& unit) {
    unit._headTrans = nullptr;
    CatBones::HideEar(unit, false);
    // Pieces of the fur mesh go with the next dressing; only objects of their own are destroyed.
    if (unit._acceTrans && !PartOf(unit._acceTrans.TryGet(), unit))
        GameObject::Destroy(unit._acceTrans.TryGet());
    if (unit._petTrans) GameObject::Destroy(unit._petTrans.TryGet());
    unit._acceTrans = nullptr;
    unit._petTrans = nullptr;
    unit._petScript = nullptr;
}

bool CatEquipment::IsEmptyBuildPlace(const Unit& unit) {
    Spawn* stage = Spawn::Instance();
    return !stage || stage->IsEmptyBuildPlace(unit._work.lock());
}

int CatEquipment::AcceHideValue(const Unit& unit) {
    const int index = SlotValue(unit, Accessory);
    if (index <= 0) return 0;
    const Entity_Equip::Param* row = Row(index);
    return row ? row->hideAcce : 0;
}

float CatEquipment::AcceDistance(const Unit& unit) {
    const int kind = AcceHideValue(unit) - FirstRideKind;
    if (kind < 0 || kind >= int(std::size(DistanceByKind))) return DefaultDistance;
    return DistanceByKind[kind];
}

void CatEquipment::ViewHead_DoWork(Unit& unit, bool show) {
    GameObject* hat = unit._headTrans.TryGet();
    const Entity_Equip::Param* row = Row(SlotValue(unit, Hat));
    if (!hat || !row) return;
    CatBones::HideEar(unit, show && row->is_hideEar());
    // A hat that hides the accessory hides one worn on the head; one worn elsewhere stays.
    if (GameObject* acce = unit._acceTrans.TryGet()) {
        const GameObject* head = unit._body ? CatBones::GetHead(*unit._body) : nullptr;
        acce->SetActive(!show || row->hideAcce != HatHidesAccessory || !head || acce->parent() != head);
    }
    // A hat is part of the fur mesh: folded to nothing, it is gone.
    const float headSize = unit._asset ? unit._asset->headSize : 1;
    hat->SetLocalScale(show ? Vec3(HatBase + HatByHead * headSize) : Vec3(0));
    hat->SetActive(show);
}

void CatEquipment::SetRendererInHeadOrAcce(GameObject& node, float alpha, float shaderOffset) {
    std::vector<MeshRenderer*> pieces;
    auto add = [&pieces](MeshRenderer* renderer) {
        if (renderer && std::find(pieces.begin(), pieces.end(), renderer) == pieces.end())
            pieces.push_back(renderer);
    };
    add(node.GetComponent<MeshRenderer>());
    const std::vector<MeshRenderer*> below = node.GetComponentsInChildren<MeshRenderer>(true);
    const auto boned =
        std::find_if(below.begin(), below.end(), [](const MeshRenderer* r) { return !r->bones().empty(); });
    if (boned != below.end()) add(*boned);
    if (node.childCount() > 0) {
        const auto plain = std::find_if(below.begin(), below.end(),
                                        [](const MeshRenderer* r) { return r->bones().empty(); });
        if (plain != below.end()) add(*plain);
    }
    for (MeshRenderer* renderer : pieces)
        EquipLooks::SetCloneMatAlpha(*renderer, alpha, shaderOffset);
}

void CatEquipment::ShowEyes(Unit& unit, int index) {
    if (!unit._matEye) return;
    if (index < 0 || index >= int(unit._eyeTex.size()) || unit._eyeTex[size_t(index)].empty()) index = 0;
    CatBody::ShowEyeTile(*unit._matEye, CatLooks::OpenEyes(0), unit._eyeTex[size_t(index)]);
}

Routine CatEquipment::Twinkle(std::shared_ptr<Unit> unit) {
    float delay = Random::Range(BlinkMin, BlinkMax), t = 0;
    while (unit->_body) {
        if (!unit->isTwinkle) {
            co_await WaitFrame{};
            continue;
        }
        if (t < delay) {
            t += Time::deltaTime();
            co_await WaitFrame{};
            continue;
        }
        if (unit->_behavior == 0) {
            ShowEyes(*unit, CatLooks::ClosedEyes);
            co_await BlinkShut;
            if (unit->_behavior == 0) ShowEyes(*unit, 0);
        }
        delay = Random::Range(BlinkMin, BlinkMax);
        t = 0;
    }
}

} // namespace mb
