/*
 * Turns hinge components into Box2D revolute joints once both of their bodies exist. Enabling a
 * hinge that has no joint puts it on a waiting list, and JoinWaiting, run from the world's step,
 * makes the joint and copies the settings onto it. Disabling only takes the hinge off that list; a
 * joint already made stays.
 */
#include "engine/physics/Hinge2D.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

namespace mb {
namespace {

const RegisterComponent<Hinge2D> registration("Hinge2D");

std::vector<Hinge2D*>& Waiting() {
    static std::vector<Hinge2D*> list;
    return list;
}

const bool resetHook = (Engine::OnReset([] { Waiting().clear(); }), true);

} // namespace

void Hinge2D::OnEnable() {
    (void)resetHook;
    if (!joint_) Waiting().push_back(this);
}

void Hinge2D::OnDisable() {
    std::erase(Waiting(), this);
}

void Hinge2D::OnDestroy() {
    std::erase(Waiting(), this);
    if (!joint_) return;
    b2RevoluteJoint* joint = joint_;
    // DestroyJoint does not call the destruction listener, so the pointer has to be cleared here.
    joint_ = nullptr;
    joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
}

// Joins the hinges whose two bodies both exist by now: bodies come alive in any order.
void Hinge2D::JoinWaiting() {
    // A copy, because joined hinges are erased from the real list inside the loop.
    std::vector<Hinge2D*> list = Waiting();
    for (Hinge2D* hinge : list) {
        Body2D* own = hinge->GetComponent<Body2D>();
        GameObject* other = hinge->connected.TryGet();
        Body2D* base = other ? other->GetComponent<Body2D>() : nullptr;
        if (!own || !base || !own->body_ || !base->body_) continue;
        // Both start from where their objects stand, so the pin joins them where they are drawn.
        own->Teleport();
        if (base->body_->GetType() != b2_dynamicBody) base->Teleport();
        b2RevoluteJointDef def;
        const Vec3 pivot = hinge->transform().TransformPoint(Vec3(hinge->anchor, 0));
        // Initialize takes the present angle between the bodies as zero, so the limits and Angle()
        // count from this pose. The object's own body is body B, the one whose turn is measured
        // against the base.
        def.Initialize(base->body_, own->body_, b2Vec2(pivot.x, pivot.y));
        // JointGone reads this back to find the hinge whose pointer it must clear.
        def.userData.pointer = reinterpret_cast<uintptr_t>(hinge);
        hinge->joint_ = static_cast<b2RevoluteJoint*>(Physics2DWorld::Native().CreateJoint(&def));
        hinge->Apply();
        std::erase(Waiting(), hinge);
    }
}

void Hinge2D::Apply() {
    if (!joint_) return;
    joint_->EnableLimit(useLimits);
    // Box2D works in radians: the default limits of -45 and 45 degrees become about -0.785 and
    // 0.785.
    joint_->SetLimits(lowerAngle * math::Deg2Rad, upperAngle * math::Deg2Rad);
    joint_->EnableMotor(useMotor);
    joint_->SetMotorSpeed(motorSpeed * math::Deg2Rad);
    joint_->SetMaxMotorTorque(maxMotorTorque);
}

void Hinge2D::SetMotorSpeed(float degreesPerSecond) {
    motorSpeed = degreesPerSecond;
    Apply();
}

void Hinge2D::EnableMotor(bool on) {
    useMotor = on;
    Apply();
    if (joint_) joint_->GetBodyB()->SetAwake(true);
}

float Hinge2D::Angle() const {
    return joint_ ? joint_->GetJointAngle() * math::Rad2Deg : 0;
}

} // namespace mb
