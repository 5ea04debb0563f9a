/*
 * Seats a paid-for visitor on a random free field cell and sends the balloon's mouse down to the
 * ground and off to an edge cell. Both run as routines on the Spawn stage, so without a stage
 * neither starts. The visitor's state lives in the shared frog member: SpawnFrog_Coroutine fills
 * it, SpawnFrogOff hides the object, and the cell tests in the header read it. The mouse keeps no
 * state here; its routine carries the Refs along.
 */
#include "stage/living/RainVisitor.h"

#include "economy/ForestSize.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/BALANCE.h"
#include "foundation/RandomHelpers.h"
#include "foundation/ResourceManager.h"
#include "foundation/Singleton.h"
#include "foundation/defMoneyType.h"
#include "stage/Spawn.h"
#include "stage/living/Balloon_Root.h"
#include "state/DataManager.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// A dropped mouse falls at this speed (units a second) until it is this close to the ground.
constexpr float FallSpeed = -5, Landed = 0.1f, RunTurn = 10;

} // namespace

void RainVisitor::SpawnFrog(eNpcType type) {
    if (Spawn* stage = Spawn::Instance())
        stage->StartCoroutine(SpawnFrog_Coroutine(type), "SpawnFrog_Coroutine");
}

Routine RainVisitor::SpawnFrog_Coroutine(eNpcType type) {
    co_await WaitFrame{};
    RainVisitor& self = Instance();
    Spawn* stage = Spawn::Instance();
    if (!stage) co_return;
    // The visitor's gift costs the price of an advertisement; a player who could not pay it gets none.
    if (!DataManager::Instance().ConsumeMoney(defMoneyType::PLAY_POINT,
                                              -Singleton<BALANCE>::Instance().UseAds_PlayPoint, false)) {
        // Hides a visitor and icon left from an earlier spawn as well.
        self.SpawnFrogOff();
        co_return;
    }
    self.frog._type = type;
    std::vector<Vector2Int> cells;
    // Cells that already hold a work are left out, so the visitor never sits down on a place.
    for (Vector2Int cell : ForestSize::Instance().GetFieldData(false))
        if (!stage->FindWork(cell)) cells.push_back(cell);
    if (cells.empty()) co_return;
    // One object serves all spawns: SpawnFrogOff only deactivates it, and it is activated and
    // moved again here.
    if (!self.frog._trans)
        self.frog._trans = Ref<GameObject>(Templates::Instantiate(ResourceManager::Instance().frog_og));
    GameObject* visitor = self.frog._trans.TryGet();
    if (!visitor) co_return;
    visitor->SetActive(true);
    // The cell is kept as well as the position, because IsSpawnFrogArea compares cells.
    self.frog._pos = cells[size_t(RandomHelpers::GetRandom(int(cells.size())))];
    if (type == eNpcType::frog)
        if (AudioSource* croak = visitor->GetComponent<AudioSource>()) croak->SetEnabled(true);
    visitor->SetPosition(StageField::CellCentre(self.frog._pos));
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowFrogIcon(int(type));
}

void RainVisitor::SpawnFrogOff() {
    // _pos and _type keep their last values, so ask IsActiveFrog before relying on them.
    if (GameObject* visitor = frog._trans.TryGet()) visitor->SetActive(false);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->HideFrogIcon();
}

bool RainVisitor::IsActiveFrog() const {
    return frog._trans && frog._trans->activeSelf();
}

void RainVisitor::MouseRun(Ref<GameObject> mouse, Ref<ClipPlayer> anim) {
    if (!mouse) return;
    const Vec3 at = mouse->position();
    // Cell centres lie at whole multiples of the cell size, so rounding finds the nearest: an x of
    // 2.4 cells gives cell 2.
    const Vector2Int cell{math::RoundToInt(at.x / StageField::CellSize),
                          math::RoundToInt(at.z / StageField::CellSize)};
    const std::vector<Vector2Int>& field = ForestSize::Instance().GetFieldData(false);
    // Off the field the mouse stays attached to its parent and does not drop.
    if (std::find(field.begin(), field.end(), cell) == field.end()) return;
    mouse->SetParent(nullptr, true);
    if (Spawn* stage = Spawn::Instance())
        stage->StartCoroutine(MouseRun_Coroutine(mouse, anim), "MouseRun_Coroutine");
}

Routine RainVisitor::MouseRun_Coroutine(Ref<GameObject> mouse, Ref<ClipPlayer> anim) {
    // The fall is scaled by frame time: a 0.02 second frame lowers it by 0.1, and a drop from
    // height 1 takes about 0.18 seconds. The mouse is tested again after each frame.
    while (mouse && mouse->position().y > Landed) {
        mouse->SetPosition(mouse->position() + Vec3(0, 1, 0) * (Time::deltaTime() * FallSpeed));
        co_await WaitFrame{};
    }
    if (!mouse) co_return;
    Ref<NavMeshAgent> agent(mouse->GetComponent<NavMeshAgent>());
    if (!agent) co_return;
    // The agent takes over only after landing, and is warped to the spot where the fall ended.
    agent->SetEnabled(true);
    agent->Warp(mouse->position());
    agent->Resume();
    if (!agent->isOnNavMesh()) co_return;
    const std::vector<Vector2Int>& edges = Spawn::Instance()->edgeArea;
    if (edges.empty()) co_return;
    agent->SetDestination(StageField::CellCentre(edges[size_t(RandomHelpers::GetRandom(int(edges.size())))]));
    // The clip starts one frame after the destination is set, and arrival is first tested a frame
    // later still.
    co_await WaitFrame{};
    if (anim) anim->Play(Balloon_Root::RunClip);
    co_await WaitFrame{};
    while (true) {
        if (!agent || !mouse) co_return;
        // On arrival the mouse is hidden, not destroyed.
        if (agent->isOnNavMesh() && agent->remainingDistance() <= agent->stoppingDistance) {
            agent->Stop();
            mouse->SetActive(false);
            co_return;
        }
        const Vec3 way = agent->steeringTarget() - mouse->position();
        // A zero vector has no direction to look in. The turn covers 0.2 of the remaining angle in
        // a 0.02 second frame, and all of it from 0.1 seconds up because of the clamp.
        if (math::Magnitude(way) > 0)
            mouse->SetRotation(math::Slerp(mouse->rotation(), math::LookRotation(way, Vec3(0, 1, 0)),
                                           math::Clamp01(RunTurn * Time::deltaTime())));
        co_await WaitFrame{};
    }
}

} // namespace mb
