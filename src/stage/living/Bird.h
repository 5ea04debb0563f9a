#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace mb {

class ClipPlayer;
class NavMeshAgent;
class NavMeshPath;
class ParticleSystem;
class Work;

// The bird that lives in the forest once it is bought: it flies in, walks to one work place, hops
// onto its perch (a point on the sign or the place) and idles there, eating, looking about, flapping.
// When the player picks another place it flies down and walks over. Rain takes the perch off cooks.
class Bird : public Component {
public:
    Ref<NavMeshAgent> myAgent;
    std::shared_ptr<NavMeshPath> myPath;
    Ref<ClipPlayer> myAnim;
    bool roofOn = false;
    bool readyOn = false;
    Vec3 oldTargetPos{1, 1, 1};
    Vec3 targetPos{1, 1, 1};
    Ref<GameObject> sign;
    bool checkMagnitude = false;
    Ref<ParticleSystem> pt_footStep;
    std::weak_ptr<Work> targetWork;
    int idleMotionIndex = 0;
    RoutineHandle coMoveAround;

    void SetTargetPos(const std::shared_ptr<Work>& work, bool checkWork);
    void ItsRainy(bool on);
    void ForceMagnitude();
    static Vec3 GetAroundPos(Vec3 center);

protected:
    void Awake() override;
    void Start() override;

private:
    static Routine StartRoutine(Ref<Bird> self);
    static Routine StartFly(Ref<Bird> self);
    static Routine MoveAround(Ref<Bird> self);
    static Routine Behavior(Ref<Bird> self);
    // A hop along an arc to the spot, lifted by `lift`, in `time` seconds.
    static Routine Hop(Ref<Bird> self, Vec3 to, float time, float lift);
    static Routine TurnFor(Ref<Bird> self, Vec3 facing, float rate);
    static Ref<GameObject> PerchOf(const Work& work);
    void Play(const char* clip);
};

} // namespace mb
