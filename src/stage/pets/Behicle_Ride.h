#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace mb {

class ClipPlayer;
class ParticleSystem;
class Unit;
class Work;

// A ride of the accessory slot (kickboard, broom, cloud, carrier, car). While its cat rides it sticks
// to the cat's body and turns with it; when the ride ends it glides back to its parking spot beside
// the cat's work place (or rest place) and waits there. Its "point" child, when it has one, stays
// upright: a carried pet's line hangs from it.
class Behicle_Ride : public Component {
public:
    static constexpr int Kickboard = 19, Broom = 21, Cloud = 22, Carrier = 24, Car = 25;

    Ref<ParticleSystem> pt;
    int idleIndex = 0;
    int moveIndex = 1;
    bool bipedCenter = false;
    MB_FIELDS(Behicle_Ride, MB_FIELD(pt), MB_FIELD(idleIndex), MB_FIELD(moveIndex), MB_FIELD(bipedCenter))

    Ref<ClipPlayer> animSpeed;
    Vec3 targetPos{0};
    Quat targetRot{1, 0, 0, 0};
    Quat addRot{1, 0, 0, 0};
    Ref<GameObject> pointTrans;
    int hideAcce = 0;
    bool init = false;
    Ref<GameObject> targetTrans;
    Vec3 movePos{0};
    bool rideOn = false;
    // The cat that rides it: the cat's messages name no one.
    std::weak_ptr<Unit> rider;

    void RideMoveStart(const std::shared_ptr<Unit>& unit);
    void RideMoveFinish(const std::shared_ptr<Unit>& unit);
    void SetTargetRoom(GameObject& targetBody, int kind);
    // The parking spot beside a work: d along the way from its centre to its cat's spot, standing
    // across that way.
    static bool ParkAt(const Work& work, float distance, Vec3& position, Quat& rotation);
    // The messages of the rider's moves.
    void OnMoveStart() { RideMoveStart(rider.lock()); }
    void OnMoveFinish() { RideMoveFinish(rider.lock()); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Fade(int clip);
    void Ride(float dt);
    void Park(float dt);
    bool pointChecked_ = false;
};

} // namespace mb
