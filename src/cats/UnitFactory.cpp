#include "cats/UnitFactory.h"

#include "cats/WorkPlaceInfo.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Model.h"
#include "state/DataManager.h"

namespace mb {
namespace {
const RegisterComponent<UnitFactory> registration("UnitFactory");
// The body type of a town's first cat.
constexpr int FirstCatType = 23;
} // namespace

std::shared_ptr<UnitData> UnitFactory::NewUnitData(int workId) {
    // PENDING(Collections): DataManager.AddUnitData gives the cat its type, grade and skills and stores it.
    auto record = std::make_shared<UnitData>();
    record->_index = FirstCatType;
    record->_workId = workId;
    DataManager::Instance().mGameData.ltUnitData.push_back(record);
    return record;
}

std::shared_ptr<Unit> UnitFactory::SetUnit(const std::shared_ptr<UnitData>& data,
                                           const std::shared_ptr<Work>& work, bool walkIn) {
    auto unit = std::make_shared<Unit>();
    unit->_data = data;
    units.push_back(unit);
    if (!work) return unit;
    unit->_work = work;
    work->_unit = unit;
    // PENDING(Cats): the body by the cat's breed, dressed in its equipment.
    GameObject* body = Models::Instantiate("cat", {{"sh", "1"}});
    if (!body) return unit;
    body->SetName("unit");
    unit->_body = Ref<GameObject>(body);
    auto* player = body->AddComponent<ClipPlayer>();
    player->playAutomatically = false;
    // PENDING(Cats): a new cat walks in from the field's edge; until then it appears at its work.
    (void)walkIn;
    PlaceAtWork(*unit, *work);
    return unit;
}

void UnitFactory::PlaceAtWork(Unit& unit, Work& work) {
    if (!unit._body) return;
    GameObject& body = *unit._body;
    if (work._info && work._info->unitPos) {
        GameObject& point = *work._info->unitPos;
        body.SetPositionAndRotation(point.position(), point.rotation());
    } else if (work._place) {
        body.SetPosition(work._place->position());
    }
    auto* player = body.GetComponent<ClipPlayer>();
    if (!player || !work._info || work._info->workClip.empty()) return;
    player->clips = {work._info->workClip};
    player->Play(work._info->workClip);
}

} // namespace mb
