/*
 * Takes cat bodies out of the town, changes or strips their equipment, and keeps one pending
 * change-clothes motion for the screen cat. The static methods work on the unit they are given and
 * reach the scene's owner through Instance(), whose EquipChanged and BodyUnEquipped hooks run
 * after the body has changed. Removal has a fixed order: movement stops, the rest work is
 * released, and then the nodes are destroyed.
 */
#include "cats/CatBodies.h"

#include "cats/CatEquipment.h"
#include "cats/CatLooks.h"
#include "cats/CatPets.h"
#include "cats/Portraits.h"
#include "cats/SampleBodies.h"
#include "cats/UnitFactory.h"
#include "cats/WorkPlaceInfo.h"
#include "collections/Skills.h"
#include "economy/SideIncomes.h"
#include "economy/Work.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "foundation/MotionHelpers.h"
#include "foundation/OrvetCoroutine.h"
#include "state/DataManager.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

// A resting cat's tool glides home at this speed.
constexpr int ToolSpeed = 4;
// Rest places that fold the hat away while a cat rests there.
constexpr int HatHidingRest = 62;
// Rest places where a floating pet would be in the way.
constexpr int PetHidingRestA = 22, PetHidingRestB = 41;
// Indexed by equipment type, so the order must stay hat, garment, accessory, friend.
constexpr const char* ClothMotionStates[] = {"change_hat", "change_full", "change_acc", "change_clo"};

void DestroyHeld(Ref<GameObject>& held) {
    if (GameObject* object = held.TryGet()) GameObject::Destroy(object);
    held = {};
}

// Gives a rest place back. The place's info may be gone already; then the tool and finish action
// are skipped, but the work still lets go of the cat.
void FreeRestWork(const std::shared_ptr<Unit>& unit) {
    std::shared_ptr<Work> rest = unit->_restWork.lock();
    // Forgotten in any case: a cat whose rest work was stored must not later run that place's
    // finish action and unlink whichever cat rests there by then.
    unit->_restWork.reset();
    if (!rest) return;
    if (WorkPlaceInfo* info = rest->_info.TryGet()) {
        if (GameObject* tool = info->tool.TryGet()) {
            // The tool may be hanging from the cat, so it returns to its own parent before
            // DeleteUnitBody destroys the body, and glides home from there.
            tool->SetParent(info->toolParent.TryGet(), true);
            OrvetCoroutine::Start(
                MotionHelpers::TransformTarget(info->tool, info->toolPos, info->toolRot, ToolSpeed),
                "TransformTarget");
        }
        OrvetCoroutine::Start(WorkPlaceInfo::WorkFinish(rest->_info, unit), "WorkFinish");
    }
    // Cleared just when the work still belongs to this cat, so another cat that has taken it keeps
    // it.
    if (rest->_unit == unit) rest->_unit = nullptr;
}

} // namespace

void CatBodies::DeleteUnitBody(const std::shared_ptr<Unit>& unit) {
    if (!unit) return;
    OrvetCoroutine::Stop(unit->_moveCoroutine);
    FreeRestWork(unit);
    RemoveBodyNodes(*unit);
    InitScreenShotMissionOn();
}

// The references are emptied along with the objects, so later checks of _body see a unit without
// one. _headTrans and _matEye are let go here, not destroyed.
void CatBodies::RemoveBodyNodes(Unit& unit) {
    DestroyHeld(unit._petTrans);
    DestroyHeld(unit._acceTrans);
    DestroyHeld(unit._body);
    DestroyHeld(unit._shadow);
    unit._headTrans = {};
    unit._matEye = nullptr;
}

void CatBodies::LoadEquipAll(Unit& unit) {
    CatEquipment::LoadEquipAll(unit);
}

// A null row still goes through SetEquip, but the scene's owner hears of real pieces alone. The
// hiding rules of the rest place come last, so that they apply to the piece just put on.
void CatBodies::ChangeEquip(Unit& unit, const Entity_Equip::Param* row, bool otherCheck) {
    CatEquipment::SetEquip(unit, row, true, otherCheck);
    if (row) Instance().EquipChanged(unit, *row);
    std::shared_ptr<Work> rest = unit._restWork.lock();
    if (!rest || !rest->_info || !rest->_data) return;
    if (rest->_data->_assetIndex == HatHidingRest) CatEquipment::ViewHead_DoWork(unit, false);
    if (rest->_place &&
        (rest->_data->_assetIndex == PetHidingRestA || rest->_data->_assetIndex == PetHidingRestB))
        CatPets::ViewAcce_DoWork(unit, false);
}

// The slots are emptied and saved even when the unit has no body. Without dataReset the record
// keeps its slots and just the look is stripped. The portrait, the equipment screen and the
// owner's hook are served in either case.
void CatBodies::UnEquipAndRefreshBody(Unit& unit, bool dataReset) {
    if (dataReset && unit._data) {
        for (int& slot : unit._data->_equipSlot)
            slot = 0;
        DataManager::Instance().SaveUnitData();
    }
    if (unit._body) {
        CatEquipment::UnEquipAll(unit);
        // The type's bare look: coat, shader, head (by fatness, head and neck size), cheeks, eyes,
        // ears and tail, exactly as the body was first built.
        UnitFactory::SpawnBody(unit, 1, unit.IsKitty());
        DressBare(unit);
        // Wear may have left a ride's value here, such as 4 for a car; the bare cat must run on
        // its own feet again.
        if (unit._anim) unit._anim->SetInteger("moveType", 0);
    }
    Portraits::Instance().RemovePortrait(unit);
    SampleBodies::Instance().RefreshOpenEquipScreen(unit);
    Instance().BodyUnEquipped(unit);
}

// Look's other fields stay empty, so the fur is rebuilt with the coat alone. A unit without a
// record gets the coat of type 0.
void CatBodies::DressBare(Unit& unit) {
    if (!unit._body) return;
    CatEquipment::UnEquipAll(unit);
    CatBody::Look bare;
    bare.coat = CatLooks::CoatOf(unit._data ? unit._data->_type : 0);
    CatBody::Dress(*unit._body, unit.IsKitty(), bare);
}

void CatBodies::ChangeEquipMotion(int equipType, int equipIndex) {
    if (equipIndex == 0) return;
    const char* state = equipType >= 0 && equipType < int(std::size(ClothMotionStates))
                            ? ClothMotionStates[equipType]
                            : nullptr;
    // The animator is looked up when the motion plays, not now, since the screen cat may change in
    // between. A type outside the table is remembered too, replacing the earlier motion, and plays
    // nothing.
    clothMotion = [state] {
        Animator* anim = SampleBodies::Instance().sampleBody_Cat._anim.TryGet();
        if (state && anim) anim->Play(state);
    };
}

void CatBodies::ClothMotionInvoke() {
    if (!clothMotion) return;
    // Moved out and cleared before the call, so a motion remembered while this one runs is not
    // wiped afterwards.
    std::function<void()> motion = std::move(clothMotion);
    clothMotion = nullptr;
    motion();
}

void CatBodies::RefreshUnitHeartLevel(Unit& unit) {
    if (unit._data) unit._heartLevel = Skills::Instance().GetUnitHeartLevel(*unit._data).level;
}

// The count is zeroed before the stage screen is told, and a count of 0 or less returns at once,
// so removing several bodies ends a mission once.
void CatBodies::InitScreenShotMissionOn() {
    if (SideIncomes::Instance().screenShotMissionOn <= 0) return;
    SideIncomes::Instance().SetScreenShotMissionOn(0);
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->UnitGiftFinish();
        hud->ScreenShotFinish();
    }
}

} // namespace mb
