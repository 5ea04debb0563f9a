/*
 * Builds a Box2D body from the component's fields when first enabled and keeps it through
 * disabling, until OnDestroy. Creation and Teleport both copy the object's pose to the body and
 * remember it, and MovedByGame compares the object with that memory. While there is no body,
 * velocity and mass read as zero.
 */
#include "engine/physics/Body2D.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <sstream>

namespace mb {
namespace {

const RegisterComponent<Body2D> registration("Body2D");

constexpr float PoseTolerance = 1e-5f;

b2BodyType TypeOf(int kind) {
    switch (Body2D::Kind(kind)) {
    case Body2D::Kind::Static:
        return b2_staticBody;
    case Body2D::Kind::Kinematic:
        return b2_kinematicBody;
    default:
        return b2_dynamicBody;
    }
}

float TurnOf(const GameObject& object) {
    // The turn is the angle of the object's own x axis as seen in the x-y plane: a quarter turn
    // about z takes it to (0, 1), which gives Pi / 2.
    Vec3 x = object.rotation() * Vec3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

// One shape of the list, or false for a word that names none.
bool AddShape(b2Body& body, const std::string& text, const b2FixtureDef& style) {
    std::istringstream in(text);
    std::string kind;
    in >> kind;
    b2FixtureDef def = style;
    if (kind == "circle") {
        b2CircleShape circle;
        float x = 0, y = 0;
        in >> circle.m_radius >> x >> y;
        circle.m_p.Set(x, y);
        def.shape = &circle;
        body.CreateFixture(&def);
        return circle.m_radius > 0;
    }
    if (kind == "box") {
        float w = 0, h = 0, x = 0, y = 0, degrees = 0;
        in >> w >> h >> x >> y >> degrees;
        // A missing or unreadable width or height ends up as 0 and is refused here, while an
        // omitted offset or angle stays 0.
        if (w <= 0 || h <= 0) return false;
        b2PolygonShape box;
        // Box2D takes half extents, so "box 2 1" passes 1 and 0.5. CreateFixture clones the shape,
        // which is why a local one will do.
        box.SetAsBox(w / 2, h / 2, b2Vec2(x, y), degrees * math::Deg2Rad);
        def.shape = &box;
        body.CreateFixture(&def);
        return true;
    }
    return false;
}

} // namespace

// The fields are read once, here. Enabling again does not rebuild the body, so a later change to
// shapes or density does not reach it that way.
void Body2D::Create() {
    b2BodyDef def;
    def.type = TypeOf(kind);
    const Vec3 at = gameObject().position();
    def.position.Set(at.x, at.y);
    def.angle = TurnOf(gameObject());
    def.linearDamping = linearDamping;
    def.angularDamping = angularDamping;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = Physics2DWorld::Native().CreateBody(&def);
    b2FixtureDef style;
    style.density = density;
    style.friction = friction;
    style.restitution = restitution;
    style.filter.categoryBits = uint16_t(category);
    // The default of -1 becomes all sixteen bits set, so the body accepts every category.
    style.filter.maskBits = uint16_t(collidesWith);
    std::istringstream list(shapes);
    for (std::string shape; std::getline(list, shape, ';');) {
        if (shape.find_first_not_of(" \t\n") == std::string::npos) continue;
        if (!AddShape(*body_, shape, style))
            Faults::Report("physics", gameObject().Path(), "a shape of Body2D reads \"" + shape + "\"");
    }
    RememberPose();
}

void Body2D::OnEnable() {
    if (!body_) {
        Create();
        return;
    }
    body_->SetEnabled(true);
    // The object may have moved while the body was disabled, so the body is put at its present
    // pose and loses its old speed.
    Teleport();
}

void Body2D::OnDisable() {
    if (body_) body_->SetEnabled(false);
}

void Body2D::OnDestroy() {
    if (!body_) return;
    body_->GetWorld()->DestroyBody(body_);
    body_ = nullptr;
}

void Body2D::Teleport() {
    if (!body_) return;
    const Vec3 at = gameObject().position();
    body_->SetTransform(b2Vec2(at.x, at.y), TurnOf(gameObject()));
    body_->SetLinearVelocity(b2Vec2(0, 0));
    body_->SetAngularVelocity(0);
    // Box2D does not simulate a sleeping body, so without this it could hang still at its new
    // place.
    body_->SetAwake(true);
    RememberPose();
}

void Body2D::RememberPose() {
    writtenPosition_ = gameObject().localPosition();
    writtenRotation_ = gameObject().localRotation();
}

bool Body2D::MovedByGame() const {
    const GameObject& object = gameObject();
    const Vec3 d = object.localPosition() - writtenPosition_;
    const Quat r = object.localRotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the turn between the two, so a turn counts from about half a
    // degree.
    return std::abs(d.x) + std::abs(d.y) + std::abs(d.z) > PoseTolerance ||
           std::abs(glm::dot(r, writtenRotation_)) < 1 - PoseTolerance;
}

void Body2D::AddTorque(float torque) {
    // Pushes add up, and nothing is applied to the body yet: 2 and then 3 leave 5 pending.
    pendingTorque_ += torque;
}

Vec2 Body2D::velocity() const {
    if (!body_) return Vec2(0);
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Body2D::SetVelocity(Vec2 velocity) {
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Body2D::mass() const {
    return body_ ? body_->GetMass() : 0;
}

} // namespace mb
