#include "stage/CatBodies.h"

#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "foundation/OrvetCoroutine.h"

namespace mb {
namespace {

void DestroyHeld(Ref<GameObject>& held) {
    if (GameObject* object = held.TryGet()) GameObject::Destroy(object);
    held = {};
}

} // namespace

void CatBodies::DeleteUnitBody(const std::shared_ptr<Unit>& unit) {
    if (!unit) return;
    OrvetCoroutine::Stop(unit->_moveCoroutine);
    if (std::shared_ptr<Work> rest = unit->_restWork.lock()) {
        // PENDING(Cats): the rest place's tool glides home and its WorkFinish runs.
        if (rest->_unit == unit) rest->_unit = nullptr;
    }
    unit->_restWork.reset();
    DestroyHeld(unit->_petTrans);
    DestroyHeld(unit->_acceTrans);
    DestroyHeld(unit->_body);
    DestroyHeld(unit->_shadow);
    // PENDING(Photo mission): InitScreenShotMissionOn ends a running photo mission.
}

} // namespace mb
