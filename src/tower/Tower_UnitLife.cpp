// A tower cat's life: choosing what to do, walking, using a prop, being disappointed, wandering.
#include "cats/CatBones.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "foundation/AssetManager.h"
#include "foundation/MotionHelpers.h"
#include "tower/Props_DynamicDirecting.h"
#include "tower/TowerAnimationListener.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_InteractionPoint.h"
#include "tower/Tower_Manager.h"
#include "tower/Tower_PropsInfo.h"
#include "tower/Tower_Units.h"
#include "tower/Tower_UserData.h"

namespace mb {
namespace {

// Blend lengths for CrossFade. An interrupted use is cut almost at once, while a finished walk
// eases slowly into standing.
constexpr float UseFade = 0.4f, InterruptFade = 0.05f, DisappointFade = 0.2f, WalkFade = 0.1f,
                StandFade = 0.7f;
constexpr float RestMin = 2, RestMax = 4;
// A walk gives up on a spot it ends farther from than this, and steps straight onto one within it.
constexpr float forceStopDistance = 0.75f;
// Positions closer than this count as the same, which ends the straight steps at both ends of a
// walk.
constexpr float Arrived = 0.001f;
// A cat heading for a prop that became busy stops when its next corner is this near.
constexpr float BusyStopDistance = 0.9f;
// Multiplied by the frame time, this is the share of the remaining turn made in one frame: 0.2 at
// 0.02 seconds. Turns start fast and slow down near the end.
constexpr float TurnRate = 10;
constexpr float WalkSpeedFactor = 2;
// A spot that moves more than this share of a cell while in use ends the use.
constexpr float MovedShare = 0.25f;
constexpr int ToolSpeed = 4;

// The way a spot faces, mirroring included: a mirrored prop's spots face the mirrored way.
Quat FacingOf(const GameObject& point) {
    // The direction is taken between two transformed points, so that a negative scale turns it
    // too, which the rotation alone wouldn't show. Height is dropped to keep the cat upright. A
    // spot facing straight up or down has no direction left and falls back to its rotation.
    Vec3 forward = point.TransformPoint(Vec3(0, 0, 1)) - point.position();
    forward.y = 0;
    return math::SqrMagnitude(forward) > 0 ? math::LookRotation(forward) : point.rotation();
}

// Looked up again at each use, because the animator may be gone after a wait.
Animator* AnimOf(const Unit& unit) {
    return unit._anim.TryGet();
}

// The cat's animation is away from standing, or on its way to another state.
bool AwayFromIdle(const Animator& anim) {
    // The next state counts as well: just after CrossFade the current state can still be idle, and
    // UseProp would otherwise take a use that is starting for one that has ended.
    if (anim.currentState() != Tower_Units::IdleState) return true;
    const std::string* next = anim.nextState();
    return next && *next != Tower_Units::IdleState;
}

bool PropBusy(const Tower_Units::Life& life) {
    const Tower_InteractionPoint* point = life.interactionPoint.TryGet();
    return point && point->IsPropsInteracting();
}

} // namespace

// Runs one cat for as long as the manager and its body exist. Each round picks a spot, walks there
// and uses the prop, or wanders if there is no spot. The walk reports back through the shared
// Life: isForceFail for failure, firstMovePos for where the next walk must step back to.
Routine Tower_Units::WorkUnit(Ref<Tower_Manager> manager, std::shared_ptr<Life> life,
                              std::shared_ptr<UnitData> _unitData, int spawnCellX, int spawnCellY) {
    Tower_Units& self = manager->T_Units;
    std::shared_ptr<Unit> made = self.CreateUnit(_unitData, spawnCellX, spawnCellY);
    life->unit = std::static_pointer_cast<Tower_Unit>(made);
    const Tower_DB& db = *self.DB;
    // A random delay keeps cats made together from all acting at the same moment.
    co_await WaitSeconds{Random::Range(db.UnitFirstActionMinWaitTime, db.UnitFirstActionMaxWaitTime)};
    life->currentCellPos = {spawnCellX, spawnCellY};
    life->oldDestPoint = {};
    life->firstMovePos = Vec3(0);
    for (;;) {
        if (!manager || !life->unit->_body) co_return;
        Tower_InteractionPoint* point = manager->T_Units.ChooseInteractionPoint(*life);
        if (!point) {
            co_await Wander(manager, life);
            continue;
        }
        // Taken and cleared in one step, so the step back is made by one walk and not repeated by
        // the next.
        const Vec3 firstMovePos = std::exchange(life->firstMovePos, Vec3(0));
        co_await MoveCat(manager, life->unit, life->destPos, true, FacingOf(point->gameObject()),
                         firstMovePos, life);
        if (!manager) co_return;
        Tower_InteractionPoint* arrived = life->interactionPoint.TryGet();
        // The prop may have been removed, or taken by another cat, while this one walked, so the
        // spot is looked at again on arrival.
        if (!arrived || life->isForceFail || arrived->IsPropsInteracting()) {
            co_await Disappointed(life);
            co_await Wander(manager, life);
            continue;
        }
        const std::string name = arrived->GetInteractionName();
        // A spot without an interaction name has nothing to play; the next round chooses again,
        // and oldDestPoint keeps it from picking the same spot.
        if (name.empty()) continue;
        StartUse(*life, *arrived, name);
        co_await UseProp(manager, life);
        // Gives up at least one frame per round, even when the use ended at once.
        co_await WaitFrame{};
    }
}

// Returns null when the cat should wander. On success it fills Life with the goal for MoveCat and
// UseProp, and resets the failure flag left by an earlier visit.
Tower_InteractionPoint* Tower_Units::ChooseInteractionPoint(Life& life) {
    life.isMoveInteractionPoint = false;
    // The rate is the chance of going to a prop: at 0.3, a roll of 0.5 sends the cat wandering and
    // a roll of 0.2 goes on.
    if (DB->UnitInteractionPointMoveRate < Random::Range(0.0f, 1.0f)) return nullptr;
    if (InteractionPoints.empty()) return nullptr;
    life.isMoveInteractionPoint = true;
    const int cellArea = AssetManager::Instance().asset_TowerInfo.GetLevelValue(
        Tower_UserData::CellAreaRow, Manager->CurrentLayerUserData()->level_CellArea);
    // The length of the room's side in world units, handed to the validity test: 10 cells of 0.5
    // give 5.
    life.maxPosition = DB->Cell_GridInterval().x * float(cellArea);
    const std::vector<Tower_PropsInfo*> allTower_PropsInfo = Manager->Props.GetAllTower_PropsInfo();
    bool stale = false;
    std::vector<Tower_InteractionPoint*> candidates =
        Candidates(life, life.maxPosition, allTower_PropsInfo, stale);
    if (stale) {
        // A prop was rebuilt or taken away since the spots were gathered.
        SetInteractionPoints();
        // The list has just been gathered again, so one more pass is made over it. The listener
        // calls are the same resets that InterruptUse makes.
        candidates = Candidates(life, life.maxPosition, allTower_PropsInfo, stale);
        if (TowerAnimationListener* listener = life.unit->_towerAnimListener.TryGet()) {
            listener->AnimEvent_ReOpenCatEyes();
            listener->Sample_WaterOut();
        }
    }
    if (candidates.empty()) {
        life.isMoveInteractionPoint = false;
        return nullptr;
    }
    Tower_InteractionPoint* point = candidates[size_t(Random::Range(0, int(candidates.size())))];
    life.interactionPoint = Ref<Tower_InteractionPoint>(point);
    // Remembered so that the next choice skips this spot. Wander clears it, after which the spot
    // can be chosen again.
    life.oldDestPoint = life.interactionPoint;
    // The position as it is now. UseProp compares the spot with it later to notice that the prop
    // was moved.
    life.destPos = point->gameObject().position();
    // The cat no longer stands on a wander cell, so the next Wander has no cell to avoid.
    life.currentCellPos = {-1, -1};
    life.isForceFail = false;
    return point;
}

// Collects the spots the cat may go to now. Dead references are skipped and reported through
// stale, which tells the caller to gather the list again.
std::vector<Tower_InteractionPoint*> Tower_Units::Candidates(const Life& life, float maxPosition,
                                                             const std::vector<Tower_PropsInfo*>& infos,
                                                             bool& stale) const {
    std::vector<Tower_InteractionPoint*> candidates;
    stale = false;
    for (const Ref<Tower_InteractionPoint>& listed : InteractionPoints) {
        Tower_InteractionPoint* point = listed.TryGet();
        if (!point) {
            stale = true;
            continue;
        }
        // With a single spot in the tower this leaves no candidate right after its use, so the cat
        // wanders once before coming back to it.
        if (listed.GetId() == life.oldDestPoint.GetId()) continue;
        if (IsValidInterationPoint(*point, maxPosition, infos)) candidates.push_back(point);
    }
    return candidates;
}

// Ties cat, prop and tool together for one use and records in Life what EndUse must undo. If the
// prop or the body is gone, nothing is changed.
void Tower_Units::StartUse(Life& life, Tower_InteractionPoint& point, const std::string& name) {
    Tower_PropsInfo* prop = point.Tower_PropsInfo.TryGet();
    Unit& unit = *life.unit;
    GameObject* body = unit._body.TryGet();
    if (!prop || !body) return;
    life.propInfo = Ref<Tower_PropsInfo>(prop);
    // Saved before the flip below, since EndUse restores the scale from this copy.
    life.localScaleBackup = body->localScale();
    // The cat is flipped when just one of the two is mirrored. A prop with x scale -1 and an
    // unmirrored animation flips it; with a mirrored animation the two cancel out.
    life.isMirrorng = (prop->gameObject().localScale().x <= 0) != point.IsMirrorAnimation;
    if (life.isMirrorng)
        body->SetLocalScale(Vec3(-life.localScaleBackup.x, life.localScaleBackup.y, life.localScaleBackup.z));
    prop->SetIsInteracting(&point, unit._towerAnimListener.TryGet(), true);
    Props_DynamicDirecting* directing = prop->DynamicDirecting();
    life.dynamicDirecting = Ref<Props_DynamicDirecting>(directing);
    if (directing) {
        if (ClipPlayer* clips = directing->Animation.TryGet(); clips && directing->Anim_PlayAutomatic)
            clips->Play();
        GameObject* tool = directing->_tool.TryGet();
        GameObject* hold = tool && directing->Tool_Move_Automatic
                               ? CatBones::GetUnit_BodyPartsTrans(*body, directing->ToolTarget())
                               : nullptr;
        if (hold) {
            // The tool is hung on the body part first and then moved to that part's origin, so
            // that it follows the cat while it travels. The coroutine is kept in Life because
            // EndUse has to stop it.
            tool->SetParent(hold, true);
            if (Tower_Manager* manager = Tower_Manager::Instance())
                life.toolMove =
                    manager->StartCoroutine(MotionHelpers::TransformTarget(Ref<GameObject>(tool), Vec3(0),
                                                                           Quat(1, 0, 0, 0), ToolSpeed),
                                            "TransformTarget");
        }
    }
    if (Animator* anim = AnimOf(unit)) anim->CrossFade(name, UseFade);
    life.missingPoint = false;
}

// Waits until the animation has come back to standing, then undoes the use. If the spot disappears
// or shifts by more than a quarter of a cell, the use is cut short: with cells of 0.5, that is
// more than 0.125.
Routine Tower_Units::UseProp(Ref<Tower_Manager> manager, std::shared_ptr<Life> life) {
    const float moved = MovedShare * manager->T_Units.DB->Cell_GridInterval().x;
    for (;;) {
        Animator* anim = AnimOf(*life->unit);
        if (!anim || !AwayFromIdle(*anim)) break;
        Tower_InteractionPoint* point = life->interactionPoint.TryGet();
        if (!point || math::Distance(life->destPos, point->gameObject().position()) > moved) {
            life->missingPoint = true;
            InterruptUse(*life);
            break;
        }
        co_await WaitFrame{};
        if (!manager) co_return;
    }
    // Comes before interactionPoint is cleared, because EndUse passes that point on when it
    // releases the prop.
    EndUse(*life);
    life->destPos = Vec3(0);
    life->interactionPoint = {};
}

// Stops just the cat's animation and makes the listener's resets by hand. The prop, the tool and
// the mirrored scale are left to EndUse, which must still follow.
void Tower_Units::InterruptUse(Life& life) {
    Unit& unit = *life.unit;
    if (Animator* anim = AnimOf(unit)) anim->CrossFade(IdleState, InterruptFade);
    if (TowerAnimationListener* listener = unit._towerAnimListener.TryGet()) {
        listener->AnimEvent_ReOpenCatEyes();
        listener->Sample_WaterOut();
    }
}

// Undoes StartUse, and copes with a prop, tool or body that has gone meanwhile. With glide the
// tool travels back; without it, or without a manager, it is put home at once.
void Tower_Units::EndUse(Life& life, bool glide) {
    Unit& unit = *life.unit;
    // The move towards the cat must end first, or it would pull on the tool while the move home is
    // running.
    Routines::Stop(life.toolMove);
    if (Props_DynamicDirecting* directing = life.dynamicDirecting.TryGet()) {
        if (ClipPlayer* clips = directing->Animation.TryGet(); clips && clips->IsPlaying()) clips->Stop();
        class Animator* states = directing->Animator.TryGet();
        // Skipped if the prop already plays its default state, so that state isn't started over.
        if (states && states->currentState() != directing->Default_State_Name)
            states->CrossFade(directing->Default_State_Name, 0.01f);
        GameObject* tool = directing->_tool.TryGet();
        GameObject* home = directing->tool_Parent.TryGet();
        // A tool still under its own parent was not taken, so it is left where it is.
        if (tool && home && tool->parent() != home) {
            tool->SetParent(home, true);
            Tower_Manager* manager = Tower_Manager::Instance();
            if (glide && manager)
                life.toolMove = manager->StartCoroutine(
                    MotionHelpers::TransformTarget(Ref<GameObject>(tool), directing->tool_Pos,
                                                   directing->tool_Rot, ToolSpeed),
                    "TransformTarget");
            else
                directing->ToolHome();
        }
    }
    if (Tower_PropsInfo* prop = life.propInfo.TryGet())
        prop->SetIsInteracting(life.interactionPoint.TryGet(), unit._towerAnimListener.TryGet(), false);
    else if (TowerAnimationListener* listener = unit._towerAnimListener.TryGet())
        listener->FocusTower_InteractionPoint = {};
    if (life.isMirrorng)
        if (GameObject* body = unit._body.TryGet()) body->SetLocalScale(life.localScaleBackup);
    // Cleared so that a repeated call finds no prop, tool or flipped scale left to undo.
    life.propInfo = {};
    life.dynamicDirecting = {};
    life.isMirrorng = false;
}

Routine Tower_Units::Disappointed(std::shared_ptr<Life> life) {
    life->isMoveInteractionPoint = false;
    if (Animator* anim = AnimOf(*life->unit)) anim->CrossFade(DisappointState, DisappointFade);
    // Waits for the state to be entered first. Until then the normalized time belongs to the
    // previous state, and a finished one would end the second loop at once.
    while (AnimOf(*life->unit) && AnimOf(*life->unit)->currentState() != DisappointState)
        co_await WaitFrame{};
    // A normalized time of 1 is one full play of the clip.
    while (AnimOf(*life->unit) && AnimOf(*life->unit)->normalizedTime() < 1)
        co_await WaitFrame{};
    life->destPos = Vec3(0);
    life->interactionPoint = {};
}

// Walks to a random free cell and rests there; with no free cell the cat just rests where it is.
Routine Tower_Units::Wander(Ref<Tower_Manager> manager, std::shared_ptr<Life> life) {
    Tower_Units& self = manager->T_Units;
    const std::vector<Vector2Int>& cells = self.ValidCellsRandom();
    if (!cells.empty()) {
        const int count = int(cells.size());
        int i = Random::Range(0, count);
        // Avoids picking the cell the cat already stands on by taking the next one, wrapping at
        // the end: of 5 cells, index 4 becomes 0. With a single cell the choice stays the same.
        if (cells[size_t(i)] == life->currentCellPos) i = (i + 1) % count;
        const Vector2Int cell = cells[size_t(i)];
        life->currentCellPos = cell;
        const Vec3 destination = self.Stage->GamePosition(GridCoord::Floor, cell.x, cell.y, 0, 1);
        const Vec3 firstMovePos = std::exchange(life->firstMovePos, Vec3(0));
        co_await MoveCat(manager, life->unit, destination, false, Quat(1, 0, 0, 0), firstMovePos, nullptr);
    }
    co_await WaitSeconds{Random::Range(RestMin, RestMax)};
    // Lifts the ban on the last spot used, so it can be chosen again.
    life->oldDestPoint = {};
    co_await WaitFrame{};
}

// Walks the body to destPos with the navigation agent, then turns it if asked. With a visit, the
// walk watches the prop and reports failure in isForceFail; without one, it is a plain stroll. The
// arguments are taken by value because they must outlive the caller's expressions across the
// waits.
Routine Tower_Units::MoveCat(Ref<Tower_Manager> manager, std::shared_ptr<Unit> unit, Vec3 destPos,
                             bool needLook, Quat lookDirection, Vec3 firstMovePos,
                             std::shared_ptr<Life> visit) {
    if (!unit || !unit->_body || !unit->_agent) co_return;
    const float speed = manager->T_Units.DB->UnitMoveSpeed * WalkSpeedFactor;
    // Kept as references that can turn empty, since both objects may be destroyed during a wait;
    // they are tested again after it.
    Ref<GameObject> body = unit->_body;
    Ref<NavMeshAgent> agent = unit->_agent;
    if (Animator* anim = AnimOf(*unit)) {
        anim->SetBool(JustRun, true);
        anim->CrossFade(WalkState, WalkFade);
    }
    auto busy = [&visit] { return visit && PropBusy(*visit); };
    // Marks the visit as failed and drops the final turn, as there is no spot to face.
    auto forceStop = [&visit, &needLook] {
        if (visit) visit->isForceFail = true;
        needLook = false;
    };

    // Back off the prop the last use stood on, to where the agent had stopped.
    if (firstMovePos != Vec3(0))
        for (float d = math::Distance(body->position(), firstMovePos); d > Arrived && d <= forceStopDistance;
             d = math::Distance(body->position(), firstMovePos)) {
            // MoveTowards doesn't overshoot, so the distance shrinks to within Arrived. At speed 2
            // and 0.02 seconds a step covers 0.04.
            body->SetPosition(math::MoveTowards(body->position(), firstMovePos, speed * Time::deltaTime()));
            co_await WaitFrame{};
            if (!body) co_return;
        }

    agent->speed = speed;
    // The agent is on only while it walks; the straight steps before and after it move the body
    // directly.
    agent->SetEnabled(true);
    agent->Resume();
    // A cat off the walking ground (the bake still running, new furniture over its cell) is put on
    // its nearest point; with none, or no way to the goal, the walk ends where it is.
    if (!agent->isOnNavMesh()) agent->Warp(body->position());
    // One path object is kept per cat and emptied for each walk.
    if (!unit->_path) unit->_path = std::make_shared<NavMeshPath>();
    unit->_path->ClearCorners();
    bool stopped = !agent->isOnNavMesh() || !agent->CalculatePath(destPos, *unit->_path) ||
                   !agent->SetPath(*unit->_path);
    if (stopped) forceStop();
    // The agent gets a frame with its new path before the loop reads its corner and remaining
    // distance.
    co_await WaitFrame{};
    while (!stopped) {
        if (!body || !agent) co_return;
        Vec3 toTarget = agent->steeringTarget() - body->position();
        toTarget.y = 0;
        if (agent->isOnNavMesh()) {
            // The distance is to the next corner of the path, not to the prop itself, so the cat
            // doesn't halt in the middle of a long straight stretch.
            if (busy() && math::Magnitude(toTarget) < BusyStopDistance) {
                agent->Stop();
                forceStop();
                break;
            }
            if (agent->remainingDistance() <= agent->stoppingDistance) {
                agent->Stop();
                break;
            }
        } else if (!agent->Warp(body->position())) {
            forceStop();
            break;
        }
        // With the corner exactly underfoot there is no direction to turn to, so the rotation is
        // kept.
        if (toTarget != Vec3(0))
            body->SetRotation(
                math::Slerp(body->rotation(), math::LookRotation(toTarget), Time::deltaTime() * TurnRate));
        co_await WaitFrame{};
    }
    if (!body || !agent) co_return;

    // Switched off before the body is moved by hand, so that the agent doesn't steer it during the
    // last step or the turn.
    agent->SetEnabled(false);
    const Vec3 lastAgentPos = body->position();
    const bool forced = visit ? visit->isForceFail : stopped;
    const float d = math::Distance(destPos, lastAgentPos);
    // With a visit, ending 0.9 away fails, while ending 0.5 away leads to the straight step below.
    // A stroll that ends 0.5 away simply stays there.
    if (!forced && d > forceStopDistance) {
        forceStop();
    } else if (!forced && visit && d > Arrived) {
        // The last step onto the spot is straight; the next walk steps back to where the agent stood.
        for (float left = d; left > Arrived && left <= forceStopDistance;
             left = math::Distance(body->position(), destPos)) {
            body->SetPosition(math::MoveTowards(body->position(), destPos, speed * Time::deltaTime()));
            co_await WaitFrame{};
            if (!body) co_return;
        }
        // Set once the cat has left the agent's position by a straight step; WorkUnit hands it to
        // the next walk.
        visit->firstMovePos = lastAgentPos;
    }
    while (needLook) {
        const Quat before = body->rotation();
        const Quat after = math::Slerp(before, lookDirection, Time::deltaTime() * TurnRate);
        body->SetRotation(after);
        // Each turn covers a share of what is left, so the end is judged by a step that no longer
        // changes anything, not by reaching the exact direction.
        if (math::Approximately(before, after)) break;
        co_await WaitFrame{};
        if (!body) co_return;
    }
    if (Animator* anim = AnimOf(*unit)) {
        // Failed walks come through here too, so the cat stands before it shows disappointment or
        // starts using the prop.
        anim->SetBool(JustRun, false);
        anim->CrossFade(IdleState, StandFade);
    }
}

} // namespace mb
