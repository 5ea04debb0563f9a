#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2RevoluteJoint;

namespace mb {

// Pins this object's body to another's at one point, so that it only turns about it: a door, a
// claw's finger. Angles are in degrees from the pose the two had when they were joined; a motor
// turns it at a set speed, with at most its torque.
class Hinge2D : public Component {
public:
    Ref<GameObject> connected;
    // The pivot, in this object's frame.
    Vec2 anchor{0};
    bool useLimits = true;
    float lowerAngle = -45, upperAngle = 45;
    bool useMotor = false;
    float motorSpeed = 0, maxMotorTorque = 10;
    MB_FIELDS(Hinge2D, MB_FIELD(connected), MB_FIELD(anchor), MB_FIELD(useLimits), MB_FIELD(lowerAngle),
              MB_FIELD(upperAngle), MB_FIELD(useMotor), MB_FIELD(motorSpeed), MB_FIELD(maxMotorTorque))

    // Degrees per second; positive turns counter-clockwise as the camera sees it.
    void SetMotorSpeed(float degreesPerSecond);
    void EnableMotor(bool on);
    // Degrees the hinge has turned from its joining pose; 0 while not joined.
    float Angle() const;
    bool IsJoined() const { return joint_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2DWorld;
    static void JoinWaiting();
    void Apply();

    b2RevoluteJoint* joint_ = nullptr;
};

} // namespace mb
