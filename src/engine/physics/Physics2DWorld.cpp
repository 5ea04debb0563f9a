/*
 * Carries object poses into a Box2D world made on first use, moves that world on and writes the
 * results back. The order within a step matters: bodies are first lined up with their objects,
 * then waiting hinges are joined, then the substeps run, and last the dynamic poses are copied
 * out. User data on bodies and joints points back to their components, which is how loops and
 * callbacks get from Box2D to the engine. World and gravity sit in one shared state that an engine
 * reset puts back.
 */
#include "engine/physics/Physics2DWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Hinge2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace mb {
namespace {

constexpr int VelocityIterations = 8, PositionIterations = 3;
const Vec2 DefaultGravity{0, -9.81f};

// A joint goes with either of its bodies; its component forgets it then.
class JointListener : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override { Physics2DWorld::JointGone(joint); }
    void SayGoodbye(b2Fixture*) override {}
};

struct State {
    std::unique_ptr<b2World> world;
    JointListener listener;
    Vec2 gravity = DefaultGravity;
} state;

const bool resetHook = [] {
    Engine::OnReset([] {
        state.world.reset();
        state.gravity = DefaultGravity;
    });
    Engine::AddSystem(Engine::Phase::Animation, "physics 2d", [] {
        if (state.world) Physics2DWorld::Step(Time::deltaTime());
    });
    return true;
}();

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

// The turn of an object about z, in radians, read from where its x axis points.
float TurnOf(const GameObject& object) {
    Vec3 x = object.rotation() * Vec3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

struct Closest : public b2RayCastCallback {
    int mask = -1;
    b2Fixture* hit = nullptr;
    b2Vec2 point{0, 0};
    float ReportFixture(b2Fixture* fixture, const b2Vec2& at, const b2Vec2&, float fraction) override {
        auto* body = reinterpret_cast<Body2D*>(fixture->GetBody()->GetUserData().pointer);
        // Returning -1 makes Box2D pass over this fixture and carry on with the ray unchanged.
        if (!body || !((mask >> body->gameObject().layer()) & 1)) return -1;
        hit = fixture;
        point = at;
        // Returning the fraction cuts the ray off at this hit, so later reports can only be as
        // near or nearer, and the last one stored is the nearest.
        return fraction;
    }
};

// A kinematic body put somewhere far in one frame is not swept there: it and what hangs on it
// by joints jump together and start at rest, so nothing is flung by a move no one sees.
void Jump(b2Body& body, b2Vec2 move, float angle) {
    body.SetTransform(body.GetPosition() + move, angle);
    body.SetLinearVelocity(b2Vec2(0, 0));
    body.SetAngularVelocity(0);
    // Only dynamic bodies joined directly to this one follow; they shift by the same vector but
    // keep their own angle.
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
        b2Body* other = edge->other;
        if (other->GetType() != b2_dynamicBody) continue;
        other->SetTransform(other->GetPosition() + move, other->GetAngle());
        other->SetLinearVelocity(b2Vec2(0, 0));
        other->SetAngularVelocity(0);
    }
}

} // namespace

b2World& Physics2DWorld::Native() {
    (void)resetHook;
    if (!state.world) {
        state.world = std::make_unique<b2World>(ToB2(state.gravity));
        state.world->SetDestructionListener(&state.listener);
    }
    return *state.world;
}

void Physics2DWorld::SetGravity(Vec2 gravity) {
    // Kept even while there is no world, since Native() builds it with this value.
    state.gravity = gravity;
    if (state.world) state.world->SetGravity(ToB2(gravity));
}

Vec2 Physics2DWorld::Gravity() {
    return state.gravity;
}

int Physics2DWorld::BodyCount() {
    return state.world ? state.world->GetBodyCount() : 0;
}

void Physics2DWorld::Step(float seconds) {
    // The velocities below divide by the frame's time, so a frame of no length must stop here.
    if (seconds <= 0) return;
    b2World& world = Native();
    // Bodies that game code moved jump; kinematic ones are given the speed that takes them to their
    // object's pose by the end of the frame, so that what they carry moves with them.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        auto* owner = reinterpret_cast<Body2D*>(body->GetUserData().pointer);
        if (!owner || !body->IsEnabled()) continue;
        const GameObject& object = owner->gameObject();
        if (body->GetType() == b2_kinematicBody) {
            Vec3 at = object.position();
            b2Vec2 move = b2Vec2(at.x, at.y) - body->GetPosition();
            if (move.Length() > MaxKinematicMove) {
                Jump(*body, move, TurnOf(object));
                continue;
            }
            // A gap of 0.1 in a frame of 0.02 s gives a speed of 5, which closes the gap over all
            // the substeps together.
            body->SetLinearVelocity((1 / seconds) * move);
            // The remainder picks the shorter way round: from 170 to -170 degrees the raw
            // difference is -340, which becomes a turn of 20.
            float turn = std::remainder(TurnOf(object) - body->GetAngle(), 2 * math::Pi);
            body->SetAngularVelocity(turn / seconds);
        } else if (owner->MovedByGame()) {
            owner->Teleport();
        }
    }
    // Joined after the bodies are placed and before the substeps, so that a new joint already
    // holds in this frame.
    Hinge2D::JoinWaiting();
    // A frame of 0.03 s needs 3.6, so 4 substeps of 0.0075 s. One of 0.1 s would need 12 but is
    // held to 8, and each then lasts 0.0125 s, longer than MaxSubstep.
    const int substeps = std::clamp(int(std::ceil(seconds / MaxSubstep)), 1, MaxSubsteps);
    const float step = seconds / float(substeps);
    for (int i = 0; i < substeps; ++i) {
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
            if (auto* owner = reinterpret_cast<Body2D*>(body->GetUserData().pointer);
                owner && owner->pendingTorque_ != 0) {
                // Box2D clears applied torques after a step, and the pending value is zeroed here,
                // so a torque waiting at the start of the frame acts during the first substep
                // only.
                body->ApplyTorque(owner->pendingTorque_, true);
                owner->pendingTorque_ = 0;
            }
        world.Step(step, VelocityIterations, PositionIterations);
    }
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        auto* owner = reinterpret_cast<Body2D*>(body->GetUserData().pointer);
        if (!owner || !body->IsEnabled() || body->GetType() != b2_dynamicBody) continue;
        GameObject& object = owner->gameObject();
        b2Vec2 p = body->GetPosition();
        // Physics knows only x and y, so the object keeps its own depth.
        object.SetPosition(Vec3(p.x, p.y, object.position().z));
        object.SetRotation(math::Euler(0, 0, body->GetAngle() * math::Rad2Deg));
        owner->RememberPose();
    }
}

// Reached through the listener when destroying a body takes its joint along. The hinge does not go
// back on the waiting list here; it waits again only once it is next enabled.
void Physics2DWorld::JointGone(b2Joint* joint) {
    if (auto* hinge = reinterpret_cast<Hinge2D*>(joint->GetUserData().pointer)) hinge->joint_ = nullptr;
}

GameObject* Physics2DWorld::Raycast(Vec2 origin, Vec2 direction, float length, int layerMask, Vec2* point) {
    // Box2D's ray cast needs a segment of some length, and asking without a world must not create
    // one.
    if (!state.world || length <= 0) return nullptr;
    Closest closest;
    closest.mask = layerMask;
    state.world->RayCast(&closest, ToB2(origin), ToB2(origin + direction * length));
    if (!closest.hit) return nullptr;
    // Written only on a hit; after a miss the caller's value is unchanged.
    if (point) *point = Vec2(closest.point.x, closest.point.y);
    auto* body = reinterpret_cast<Body2D*>(closest.hit->GetBody()->GetUserData().pointer);
    return &body->gameObject();
}

} // namespace mb
