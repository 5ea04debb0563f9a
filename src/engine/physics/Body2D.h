#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <string>

class b2Body;

namespace mb {

// A rigid body of the flat physics world, in its object's x-y plane. Static bodies stand still,
// kinematic ones go wherever game code puts their object (and push what they meet on the way, with
// the speed of that move), dynamic ones fall, roll and are pushed; their poses are written back to
// their objects after every step. An object moved by game code jumps there and starts at rest.
class Body2D : public Component {
public:
    enum class Kind { Static = 0, Kinematic = 1, Dynamic = 2 };
    int kind = int(Kind::Dynamic);
    // Shapes in the object's frame, separated by ';': "circle R [X Y]" or "box W H [X Y DEGREES]".
    std::string shapes;
    float density = 1, friction = 0.5f, restitution = 0;
    float linearDamping = 0, angularDamping = 0;
    // What the body is and what it meets, as bit masks: two bodies touch when each is in the other's.
    int category = 1, collidesWith = -1;
    MB_FIELDS(Body2D, MB_FIELD(kind), MB_FIELD(shapes), MB_FIELD(density), MB_FIELD(friction),
              MB_FIELD(restitution), MB_FIELD(linearDamping), MB_FIELD(angularDamping), MB_FIELD(category),
              MB_FIELD(collidesWith))

    // A turning push for the next step.
    void AddTorque(float torque);
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float mass() const;
    // Puts the body where its object stands now, at rest.
    void Teleport();
    bool HasBody() const { return body_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2DWorld;
    friend class Hinge2D;
    void Create();
    void RememberPose();
    bool MovedByGame() const;

    b2Body* body_ = nullptr;
    float pendingTorque_ = 0;
    Vec3 writtenPosition_{0};
    Quat writtenRotation_{1, 0, 0, 0};
};

} // namespace mb
