#include "cats/UnitFactory.h"

#include "cats/AnimationListener.h"
#include "cats/UnitMoves.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/WorkTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Model.h"
#include "foundation/OrvetCoroutine.h"
#include "state/DataManager.h"

#include <limits>

namespace mb {
namespace {
const RegisterComponent<UnitFactory> registration("UnitFactory");
// The body type of a town's first cat.
constexpr int FirstCatType = 23;
constexpr float RunSpeed = 3;
constexpr float ArriveSpeed = 2, ArriveTurn = 20;
constexpr float WalkTurn = 10;
constexpr float RunFade = 0.1f, WorkFade = 0.2f;
// The agent counts as arrived within this distance of its goal.
constexpr float StoppingDistance = 0.1f;
const WaitSeconds CookPoll{0.2f};
} // namespace

std::shared_ptr<UnitData> UnitFactory::NewUnitData(int workId) {
    DataManager& dm = DataManager::Instance();
    bool first = dm.mGameData.ltUnitData.empty();
    return dm.AddUnitData(first ? FirstCatType : dm.GetRandomBodyType(-1), workId, first);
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
    auto* anim = body->AddComponent<Animator>();
    anim->SetController("cat");
    unit->_anim = Ref<Animator>(anim);
    unit->_animListener = Ref<AnimationListener>(body->AddComponent<AnimationListener>());
    auto* agent = body->AddComponent<NavMeshAgent>();
    agent->speed = RunSpeed;
    agent->stoppingDistance = StoppingDistance;
    agent->SetEnabled(false);
    unit->_agent = Ref<NavMeshAgent>(agent);
    if (onUnitSpawned) onUnitSpawned(unit);
    // PENDING(Cats): a new cat walks in from the field's edge; until then it appears at its work.
    (void)walkIn;
    PlaceAtWork(*unit, *work);
    if (work->Type() == WorkType::Cook) OrvetCoroutine::Start(CookCycles(unit), "UnitFactory.CookCycles");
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
    if (unit._anim && work._asset) unit._anim->CrossFade(work._asset->workAnim, WorkFade);
    unit._workingFinish = false;
}

void UnitFactory::ReturnWorkCoroutine(const std::shared_ptr<Unit>& unit, bool instant) {
    OrvetCoroutine::Stop(unit->_moveCoroutine);
    std::shared_ptr<Work> work = unit->_work.lock();
    if (instant && work) {
        PlaceAtWork(*unit, *work);
        return;
    }
    unit->_moveCoroutine = OrvetCoroutine::Start(ReturnWork(unit), "UnitFactory.ReturnWork");
}

Routine UnitFactory::ReturnWork(std::shared_ptr<Unit> unit) {
    std::shared_ptr<Work> work = unit->_work.lock();
    if (!work || !unit->_body) co_return;
    Vec3 goal =
        work->_info && work->_info->unitPos ? work->_info->unitPos->position() : work->_place->position();
    Vec3 ground(goal.x, 0, goal.z);
    if (unit->_anim) unit->_anim->CrossFade("run", RunFade);
    if (unit->_agent) {
        NavMeshAgent& agent = *unit->_agent;
        agent.SetEnabled(true);
        agent.Warp(unit->_body->position());
        agent.Resume();
        agent.SetDestination(ground);
        while (unit->_body && agent.hasPath() && agent.remainingDistance() > agent.stoppingDistance)
            co_await WaitFrame{};
        agent.Stop();
        agent.SetEnabled(false);
    }
    co_await UnitMoves::MoveDest(unit->_body, ground, ArriveSpeed, ArriveTurn);
    co_await UnitMoves::MoveDest(unit->_body, goal, ArriveSpeed, WalkTurn);
    PlaceAtWork(*unit, *work);
}

Routine UnitFactory::CookCycles(std::shared_ptr<Unit> unit) {
    while (true) {
        co_await CookPoll;
        std::shared_ptr<Work> work = unit->_work.lock();
        if (!work || !unit->_body) co_return;
        if (DataManager::Instance().UpdateWorkTime(*work) && unit->_anim) unit->_anim->SetTrigger("finish");
    }
}

} // namespace mb
