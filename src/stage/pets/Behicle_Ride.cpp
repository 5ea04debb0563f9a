/*
 * Carries a ride along with its cat and parks it afterwards. The start and finish handlers only
 * prepare state: one picks the object to follow, the other works out a parking position and
 * rotation. Update does the moving, through Ride while rideOn is set and through Park otherwise,
 * and rests once Park has arrived and cleared init. The kind stored in hideAcce at the start
 * selects the special cases for both phases.
 */
#include "stage/pets/Behicle_Ride.h"

#include "cats/CatBones.h"
#include "cats/CatEquipment.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<Behicle_Ride> registration("Behicle_Ride",
                                                   {{"RideMoveStart", &Behicle_Ride::OnMoveStart},
                                                    {"AirMoveStart", &Behicle_Ride::OnMoveStart},
                                                    {"RideMoveFinish", &Behicle_Ride::OnMoveFinish},
                                                    {"AirMoveFinish", &Behicle_Ride::OnMoveFinish}});

constexpr float RideFade = 0.3f;
constexpr float ParkSpeed = 5, ParkTurn = 20;
constexpr int UiLayer = 5;
// The car's seat is turned and set into the cat's first bone while it drives.
const Vec3 CarSeatPos(-0.037f, -0.013f, -0.221f), CarSeatEuler(-72, -89, -87);
const Vec3 CarrierTurn(-90, 90, 0);
const Vec3 RoomPlace(-0.3f, 0, -0.25f), RoomEuler(8, 18, 3);
// Without a rest place the ride waits behind its cat, a third of its parking distance back.
constexpr float BehindShare = 1.0f / 3;

// Keeps the yaw alone and drops pitch and roll.
Quat Upright(Quat rotation) {
    return math::Euler(0, math::ToEuler(rotation).y, 0);
}

void SeatCar(GameObject& ride, bool driving) {
    GameObject* seat = ride.TryGetChild(0);
    if (!seat) return;
    seat->SetLocalPosition(driving ? CarSeatPos : Vec3(0));
    seat->SetLocalRotation(driving ? math::Euler(CarSeatEuler) : Quat(1, 0, 0, 0));
}

} // namespace

void Behicle_Ride::Awake() {
    animSpeed = Ref<ClipPlayer>(gameObject().GetComponent<ClipPlayer>());
    // Park may run before any parking spot has been worked out; the ride then keeps to the place
    // where it woke.
    targetPos = gameObject().position();
}

// The search runs on the first enable only, and needs the second child to bear the name "point".
void Behicle_Ride::OnEnable() {
    if (pointChecked_) return;
    pointChecked_ = true;
    GameObject& me = gameObject();
    if (me.childCount() >= 2 && me.GetChild(1)->GetName() == "point")
        pointTrans = Ref<GameObject>(me.GetChild(1));
}

void Behicle_Ride::Fade(int clip) {
    ClipPlayer* anim = animSpeed.TryGet();
    if (anim && clip >= 0 && clip < int(anim->clips.size()))
        anim->CrossFade(anim->clips[size_t(clip)], RideFade);
}

void Behicle_Ride::RideMoveStart(const std::shared_ptr<Unit>& unit) {
    init = true;
    rideOn = true;
    hideAcce = unit ? CatEquipment::AcceHideValue(*unit) : 0;
    GameObject* body = unit ? unit->_body.TryGet() : nullptr;
    // Cleared on each start, so that a carrier's turn does not linger.
    addRot = Quat(1, 0, 0, 0);
    // Without bipedCenter the ride follows the body itself. With it, a carrier follows the spine
    // bone and the others the body's first child. With no body the target is empty and Ride does
    // nothing.
    if (!bipedCenter || !body) {
        targetTrans = Ref<GameObject>(body);
    } else if (hideAcce == Carrier) {
        targetTrans = Ref<GameObject>(CatBones::GetSpine1(*body));
        addRot = math::Euler(CarrierTurn);
    } else {
        targetTrans = Ref<GameObject>(body->TryGetChild(0));
        if (hideAcce == Car) SeatCar(gameObject(), true);
    }
    Fade(moveIndex);
    if (pt) pt->Play();
}

// Returns false and leaves both outputs alone when the work has no place. For a place at (2, 0,
// 1), a body point at (2, 0.5, 4) and distance 0.6, the flattened way is (0, 0, 3), its unit (0,
// 0, 1), the spot (2, 0, 1.6), and the ride looks along -x.
bool Behicle_Ride::ParkAt(const Work& work, float distance, Vec3& position, Quat& rotation) {
    GameObject* place = work._place.TryGet();
    if (!place) return false;
    WorkPlaceInfo* info = work._info.TryGet();
    GameObject* point = info ? info->bodyPoint.TryGet() : nullptr;
    Vec3 way = point ? point->position() - place->position() : Vec3(0, 0, 1);
    way.y = 0;
    const float length = math::Magnitude(way);
    // A point straight above the centre has no direction on the ground, so the way falls back to
    // +z instead of dividing by zero.
    way = length > 0 ? way / length : Vec3(0, 0, 1);
    position = place->position() + way * distance;
    rotation = math::LookRotation(glm::cross(way * distance, Vec3(0, 1, 0)));
    return true;
}

void Behicle_Ride::RideMoveFinish(const std::shared_ptr<Unit>& unit) {
    rideOn = false;
    init = true;
    if (!unit) return;
    const float distance = CatEquipment::AcceDistance(*unit);
    GameObject* body = unit->_body.TryGet();
    if (unit->_workingFinish) {
        std::shared_ptr<Work> rest = unit->_restWork.lock();
        // A successful ParkAt sets both position and rotation; the spot behind the cat sets the
        // position only, so targetRot keeps its earlier value.
        if (!(rest && ParkAt(*rest, distance, targetPos, targetRot)) && body)
            targetPos = body->position() - body->forward() * (distance * BehindShare);
    } else {
        std::shared_ptr<Work> work = unit->_work.lock();
        if (!work) return;
        ParkAt(*work, distance, targetPos, targetRot);
    }
    Fade(idleIndex);
    if (pt) pt->Stop();
    if (hideAcce == Car) SeatCar(gameObject(), false);
    // The carrier was tilted with the spine while carried, so it is brought to ground height and
    // stood upright.
    if (hideAcce == Carrier) {
        targetPos.y = 0;
        targetRot = Upright(targetRot);
    }
}

void Behicle_Ride::Update() {
    if (!init) return;
    const float dt = Time::deltaTime();
    if (rideOn)
        Ride(dt);
    else
        Park(dt);
    // Runs after Ride or Park, because both turn the parent and the child would tip over with it.
    if (GameObject* point = pointTrans.TryGet()) point->SetRotation(Upright(point->rotation()));
}

void Behicle_Ride::Ride(float dt) {
    GameObject* followed = targetTrans.TryGet();
    if (!followed) return;
    GameObject& me = gameObject();
    movePos = followed->position();
    // The cloud follows in x and z but stays at ground height.
    if (hideAcce == Cloud) movePos.y = 0;
    me.SetPosition(movePos);
    GameObject* parent = followed->parent();
    if (!bipedCenter) {
        me.SetRotation(followed->rotation());
    } else if (hideAcce == Car) {
        me.SetRotation(math::Euler(math::ToEuler(followed->rotation()) + math::ToEuler(addRot)));
    } else if (hideAcce == Carrier && parent && parent->parent()) {
        // The grandparent's world rotation times the parent's local one gives the parent's world
        // rotation; addRot comes last so that it turns within that frame.
        me.SetRotation(parent->parent()->rotation() * parent->localRotation() * addRot);
    } else if (parent) {
        me.SetRotation(parent->rotation());
    }
    (void)dt;
}

// Glides at 5 units a second, so a spot one unit away takes 0.2 seconds. The exact comparison
// works because MoveTowards lands on the target itself. On arrival the rotation snaps to its goal
// and init is cleared, which stops Update's work until the next message.
void Behicle_Ride::Park(float dt) {
    GameObject& me = gameObject();
    if (me.position() != targetPos) {
        me.SetPosition(math::MoveTowards(me.position(), targetPos, ParkSpeed * dt));
        me.SetRotation(math::Slerp(me.rotation(), targetRot, std::clamp(ParkTurn * dt, 0.0f, 1.0f)));
        return;
    }
    me.SetRotation(targetRot);
    init = false;
}

void Behicle_Ride::SetTargetRoom(GameObject& targetBody, int kind) {
    GameObject& me = gameObject();
    // The parent comes first, since the place, scale and rotation below are relative to it.
    me.SetParent(&targetBody, false);
    me.SetLocalPosition(RoomPlace);
    me.SetLayerRecursively(UiLayer);
    me.SetLocalScale(Vec3(1));
    me.SetLocalRotation(math::Euler(RoomEuler));
    rideOn = false;
    if (kind == Car) SeatCar(me, false);
}

} // namespace mb
