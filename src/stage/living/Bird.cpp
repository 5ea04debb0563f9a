/*
 * Brings the bird in and then runs two coroutines that share its state: MoveAround takes it to a
 * work place and, if there is one, onto a perch, and Behavior plays idle motions in between.
 * idleMotionIndex is the handshake: MoveAround sets it to 0 while travelling, which makes Behavior
 * wait, and to 1 on arrival. SetTargetPos picks place and perch and restarts MoveAround, which
 * holds until StartFly has set readyOn. The nav agent is enabled for the walk and disabled before
 * a hop onto a perch, as flights and hops write the position directly.
 */
#include "stage/living/Bird.h"

#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/RandomHelpers.h"
#include "stage/Spawn.h"

namespace mb {
namespace {
const RegisterComponent<Bird> registration("Bird");

constexpr const char* IdleClip = "bird_idle";
constexpr const char* FlyClip = "bird_fly";
constexpr const char* LookClip = "bird_look";
constexpr const char* JumpClip = "bird_jump";
constexpr const char* WingClip = "bird_wing";
constexpr const char* RunClip = "bird_run";
constexpr const char* EatClip = "bird_eat";
struct ClipSpeed {
    const char* clip;
    float speed;
};
constexpr ClipSpeed ClipSpeeds[] = {{JumpClip, 0.4f}, {IdleClip, 0.2f}, {EatClip, 0.3f}, {WingClip, 0.2f},
                                    {LookClip, 0.2f}, {FlyClip, 0.6f},  {RunClip, 0.5f}};
// The idle motions, by number; 5 is a jump on a perch, a fresh walk without.
constexpr const char* IdleMotions[] = {nullptr, IdleClip, WingClip, EatClip, LookClip, JumpClip};
constexpr int Motions = 5, LookMotion = 4, WalkMotion = 5, PullSlices = 5;

const Vec3 FlyInFrom(4, 4, 0), Landing(0, 0, 0.7f);
constexpr float FlyInSpeed = 3, HighPerch = 0.3f, DownDistance = 0.7f, Beside = 0.7f;
constexpr float DownTime = 0.4f, UpTime = 0.4f, UpStart = 0.1f, DownLift = 5, UpLift = 6;
constexpr float WalkTurn = 10, LandTurn = 10, PerchTurn = 15, TurnSeconds = 0.4f, SnapWithin = 0.005f;
constexpr int PerchedBoard1 = 116, PerchedBoard2 = 108;
const WaitSeconds FlyInDelay{0.5f}, PerchPause{0.1f}, BehaviorIdle{1};

Vec3 Flat(Vec3 v) {
    return Vec3(v.x, 0, v.z);
}

// share is the part of the remaining turn made in this call, clamped to 1 so that a long frame
// can't overshoot: at a rate of 10, a 0.02 second frame turns a fifth of what is left. A zero
// vector gives no direction and is ignored.
void Face(GameObject& body, Vec3 way, float share) {
    if (math::Magnitude(way) > 0)
        body.SetRotation(math::Slerp(body.rotation(), math::LookRotation(way), math::Clamp01(share)));
}

} // namespace

void Bird::Awake() {
    myAgent = Ref<NavMeshAgent>(gameObject().GetComponent<NavMeshAgent>());
    myAnim = Ref<ClipPlayer>(gameObject().GetComponentInChildren<ClipPlayer>(true));
    if (GameObject* steps = gameObject().FindDeep("pt_footStep"))
        pt_footStep = Ref<ParticleSystem>(steps->GetComponent<ParticleSystem>());
    myPath = std::make_shared<NavMeshPath>();
    if (ClipPlayer* player = myAnim.TryGet())
        for (const ClipSpeed& entry : ClipSpeeds)
            if (PlayingClip* state = player->State(entry.clip)) state->speed = entry.speed;
    if (myAgent) myAgent->SetEnabled(false);
}

void Bird::Start() {
    StartCoroutine(StartRoutine(Ref<Bird>(this)), "Bird.Start");
}

void Bird::Play(const char* clip) {
    if (myAnim) myAnim->Play(clip);
}

Routine Bird::StartRoutine(Ref<Bird> self) {
    co_await StartFly(self);
    if (self) self->StartCoroutine(Behavior(self), "Bird.Behavior");
}

Routine Bird::StartFly(Ref<Bird> self) {
    self->gameObject().SetPosition(FlyInFrom);
    co_await FlyInDelay;
    if (!self) co_return;
    self->gameObject().SetRotation(math::LookRotation(Vec3(Landing.x - FlyInFrom.x, 0, Landing.z)));
    self->Play(FlyClip);
    // The exact comparison works because MoveTowards returns the target itself once it is within
    // one step. The flight covers about 5.7 units, so it takes about 1.9 seconds.
    while (self && self->gameObject().position() != Landing) {
        GameObject& body = self->gameObject();
        body.SetPosition(math::MoveTowards(body.position(), Landing, FlyInSpeed * Time::deltaTime()));
        co_await WaitFrame{};
    }
    if (!self) co_return;
    self->Play(EatClip);
    const std::vector<std::shared_ptr<Work>>& works = WorkRegistry::Instance().works;
    if (!works.empty()) self->SetTargetPos(works.front(), true);
    self->readyOn = true;
}

// An empty result means there is nowhere to perch and the bird stays on the ground. Where the sign
// decides, it decides alone: if it has no "d", the place isn't searched.
Ref<GameObject> Bird::PerchOf(const Work& work) {
    GameObject* place = work._place.TryGet();
    if (!place || !work._asset) return {};
    if (work.Type() == WorkType::Cook) {
        if (StageWeather::Instance().IsRainy()) return {};
        return Ref<GameObject>(place->FindDeep("d_bird"));
    }
    if (work.Index() == PerchedBoard1 || work.Index() == PerchedBoard2) {
        GameObject* first = place->TryGetChild(0);
        GameObject* decor = first ? first->TryGetChild(0) : nullptr;
        return Ref<GameObject>(decor ? decor->FindDeep("d_bird") : nullptr);
    }
    if (GameObject* board = work._sign.TryGet()) return Ref<GameObject>(board->FindDeep("d"));
    return Ref<GameObject>(place->FindDeep("d_bird"));
}

// checkWork lets a repeated request for the current place pass without restarting the walk;
// ItsRainy turns it off because there the place is the same and only the perch may have changed.
void Bird::SetTargetPos(const std::shared_ptr<Work>& work, bool checkWork) {
    if (!work || !work->_place) return;
    if (checkWork && targetWork.lock() == work) return;
    // Must be saved before targetPos is overwritten: MoveAround needs the old place to fly down
    // from.
    oldTargetPos = targetPos;
    targetWork = work;
    targetPos = work->_place->position();
    checkMagnitude = false;
    sign = PerchOf(*work);
    if (sign && work->Type() == WorkType::Cook) checkMagnitude = true;
    // Two walks at once would both move the body, so the running one is stopped first, wherever it
    // is.
    StopCoroutine(coMoveAround);
    coMoveAround = StartCoroutine(MoveAround(Ref<Bird>(this)), "Bird.MoveAround");
}

// The flag isn't read; PerchOf asks StageWeather itself, so the weather must have changed before
// this call.
void Bird::ItsRainy(bool) {
    SetTargetPos(targetWork.lock(), false);
}

void Bird::ForceMagnitude() {
    GameObject* perch = sign.TryGet();
    if (perch && math::Distance(gameObject().position(), perch->position()) > SnapWithin)
        gameObject().SetPosition(perch->position());
}

Vec3 Bird::GetAroundPos(Vec3 center) {
    return RandomHelpers::GetRandom(2) == 0 ? center + Vec3(0, 0, Beside) : center - Vec3(Beside, 0, 0);
}

// time is what remains of the hop. A frame covers delta / time of the gap, and the lift fades with
// the time left, which bends the path into an arc. With 0.4 seconds left and a 0.1 second frame,
// 0.3 remain, so the body moves a third of the way and, at a lift of 5, rises 0.15 on top. When
// less than a frame is left it is set exactly on the spot.
Routine Bird::Hop(Ref<Bird> self, Vec3 to, float time, float lift) {
    const Vec3 velocity(0, lift, 0);
    while (self) {
        GameObject& body = self->gameObject();
        const float delta = Time::deltaTime();
        time = std::max(time - delta, 0.0f);
        if (delta > time) {
            body.SetPosition(to);
            co_return;
        }
        const Vec3 at = body.position();
        body.SetPosition(at + velocity * (delta * time) + (to - at) * (delta / time));
        const Vec3 way = Flat(to - body.position());
        if (math::Magnitude(way) > 0) body.SetRotation(math::LookRotation(way));
        co_await WaitFrame{};
    }
}

Routine Bird::TurnFor(Ref<Bird> self, Vec3 facing, float rate) {
    for (float t = 0; t < TurnSeconds && self; t += Time::deltaTime()) {
        Face(self->gameObject(), facing, rate * Time::deltaTime());
        co_await WaitFrame{};
    }
}

Routine Bird::MoveAround(Ref<Bird> self) {
    while (self && !self->readyOn)
        co_await WaitFrame{};
    if (!self) co_return;
    self->idleMotionIndex = 0;
    GameObject& body = self->gameObject();
    if (self->roofOn) {
        // From a high perch the bird comes down on the side facing the new place; from a low one,
        // on the side where it already is. Leaving a high perch at (0, 0, 0) for a place at (3, 0,
        // 4), down is (0.42, 0, 0.56). If rain re-targets the same place, way is zero there and it
        // comes down at the place itself.
        const Vec3 from = body.position().y > HighPerch ? self->targetPos : body.position();
        const Vec3 way = from - self->oldTargetPos;
        const Vec3 down =
            self->oldTargetPos + (math::Magnitude(way) > 0 ? math::Normalized(way) : Vec3(0)) * DownDistance;
        self->Play(FlyClip);
        co_await Hop(self, down, DownTime * math::Distance(body.position(), down), DownLift);
        co_await WaitFrame{};
        if (!self) co_return;
        self->roofOn = false;
    }
    NavMeshAgent* agent = self->myAgent.TryGet();
    if (!agent) co_return;
    const Vec3 spot = GetAroundPos(self->targetPos);
    agent->SetEnabled(true);
    // The body was moved without the agent, so the agent is warped to it before a path is asked
    // for; Resume undoes the Stop that ended the last walk.
    agent->Warp(body.position());
    agent->Resume();
    if (agent->CalculatePath(spot, *self->myPath)) agent->SetPath(*self->myPath);
    self->Play(RunClip);
    if (self->pt_footStep) self->pt_footStep->Play();
    while (self && self->myAgent && agent->hasPath()) {
        if (agent->remainingDistance() <= agent->stoppingDistance) break;
        const Vec3 way = agent->steeringTarget() - body.position();
        Face(body, way, WalkTurn * Time::deltaTime());
        co_await WaitFrame{};
    }
    if (!self || !self->myAgent) co_return;
    agent->Stop();
    if (self->pt_footStep) self->pt_footStep->Stop();
    const Vec3 facing(Random::Range(-1.0f, 0.0f), 0, Random::Range(0.0f, 1.0f));
    if (!self->sign) {
        co_await TurnFor(self, facing, LandTurn);
        if (!self || !self->myAgent) co_return;
        agent->SetEnabled(false);
        self->idleMotionIndex = 1;
        self->Play(IdleClip);
        co_return;
    }
    agent->SetEnabled(false);
    // Set before the hop up, so a walk that interrupts it still begins by flying down.
    self->roofOn = true;
    const Vec3 perch = self->sign->position();
    if (perch.y > HighPerch) {
        self->Play(JumpClip);
        co_await TurnFor(self, Flat(perch - body.position()), LandTurn);
        if (!self || !self->sign) co_return;
    }
    self->Play(FlyClip);
    co_await Hop(self, perch, UpStart + UpTime * math::Distance(body.position(), perch), UpLift);
    if (!self) co_return;
    self->Play(IdleClip);
    co_await PerchPause;
    if (!self) co_return;
    self->Play(JumpClip);
    for (float t = 0; t < TurnSeconds && self && self->sign; t += Time::deltaTime()) {
        body.SetRotation(math::Slerp(body.rotation(), self->sign->rotation(),
                                     math::Clamp01(PerchTurn * Time::deltaTime())));
        co_await WaitFrame{};
    }
    if (!self) co_return;
    self->idleMotionIndex = 1;
    self->Play(IdleClip);
}

Routine Bird::Behavior(Ref<Bird> self) {
    while (self) {
        if (self->idleMotionIndex == 0) {
            co_await BehaviorIdle;
            continue;
        }
        int motion = RandomHelpers::GetRandom(Motions) + 1;
        // Moves on to the next motion instead of repeating the last: a second 2 becomes 3, a
        // second 5 wraps to 1.
        if (motion == self->idleMotionIndex) motion = motion % Motions + 1;
        self->idleMotionIndex = motion;
        const float length = motion == LookMotion ? 2.0f : 1.0f;
        if (motion == WalkMotion && !self->sign) {
            self->StopCoroutine(self->coMoveAround);
            self->coMoveAround = self->StartCoroutine(MoveAround(self), "Bird.MoveAround");
        } else {
            self->Play(IdleMotions[motion]);
        }
        if (self->checkMagnitude && self->sign) {
            // One slice passes before the first pull and one after each, so a 1 second motion
            // takes six slices of 0.2, or 1.2 seconds in all.
            const WaitSeconds slice{length / PullSlices};
            co_await slice;
            int pulls = 0;
            // A new walk sets idleMotionIndex to 0, and pulling then would throw the bird straight
            // onto its new perch. The slices left over are still waited out below, so the motion
            // keeps its length.
            while (pulls < PullSlices && self && self->idleMotionIndex != 0) {
                self->ForceMagnitude();
                ++pulls;
                co_await slice;
            }
            for (int rest = pulls; rest < PullSlices && self; ++rest)
                co_await slice;
        } else {
            co_await WaitSeconds{length};
        }
    }
}

} // namespace mb
