#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"

namespace mb {
namespace {

const RegisterComponent<NavMeshAgent> registration("NavMeshAgent");

// Closer than this to a corner counts as there.
constexpr float ArrivalDistance = 0.001f;

} // namespace

void NavMeshAgent::OnEnable() {
    position_ = transform().position() - Vec3(0, baseOffset, 0);
    onMesh_ = false;
    meshVersion_ = 0;
    Snap(position_);
}

void NavMeshAgent::OnDisable() {
    onMesh_ = false;
    velocity_ = Vec3(0);
}

bool NavMeshAgent::Snap(Vec3 near) {
    meshVersion_ = NavMesh::Version();
    NavMeshHit hit;
    onMesh_ = NavMesh::SamplePosition(near, hit, SnapDistance);
    if (!onMesh_) return false;
    position_ = hit.position;
    Place();
    return true;
}

void NavMeshAgent::Place() {
    transform().SetPosition(position_ + Vec3(0, baseOffset, 0));
}

bool NavMeshAgent::Warp(Vec3 position) {
    corners_.clear();
    if (!Snap(position)) return false;
    if (destination_) Replan();
    return true;
}

bool NavMeshAgent::CalculatePath(Vec3 target, NavMeshPath& path) const {
    if (!onMesh_) {
        path.ClearCorners();
        return false;
    }
    return NavMesh::CalculatePath(position_, target, path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.status() == NavMeshPathStatus::PathInvalid || path.corners().empty()) {
        ResetPath();
        return false;
    }
    destination_ = path.corners().back();
    corners_.assign(path.corners().begin() + 1, path.corners().end());
    status_ = path.status();
    return true;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    destination_ = target;
    if (!onMesh_ && !Snap(position_)) {
        corners_.clear();
        return false;
    }
    Replan();
    return hasPath();
}

void NavMeshAgent::ResetPath() {
    destination_.reset();
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
    velocity_ = Vec3(0);
}

void NavMeshAgent::Replan() {
    NavMeshPath path;
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
    if (!destination_ || !NavMesh::CalculatePath(position_, *destination_, path)) return;
    // The first corner is where the agent stands.
    corners_.assign(path.corners().begin() + 1, path.corners().end());
    status_ = path.status();
}

float NavMeshAgent::remainingDistance() const {
    float distance = 0;
    Vec3 from = position_;
    for (Vec3 corner : corners_) {
        distance += math::Distance(from, corner);
        from = corner;
    }
    return distance;
}

Vec3 NavMeshAgent::steeringTarget() const {
    return corners_.empty() ? position_ : corners_.front();
}

void NavMeshAgent::Walk(float delta) {
    velocity_ = Vec3(0);
    if (stopped_ || corners_.empty() || remainingDistance() <= stoppingDistance) return;
    float budget = speed * delta;
    // Never walk past the stopping distance; a stop lands a hair inside it, so that however the
    // rounding falls the agent reads as arrived rather than creeping on for ever.
    budget = std::min(budget, remainingDistance() - stoppingDistance + ArrivalDistance);
    Vec3 start = position_;
    while (budget > 0 && !corners_.empty()) {
        float toCorner = math::Distance(position_, corners_.front());
        if (toCorner <= budget + ArrivalDistance) {
            budget -= toCorner;
            position_ = corners_.front();
            corners_.erase(corners_.begin());
            continue;
        }
        position_ = math::MoveTowards(position_, corners_.front(), budget);
        budget = 0;
    }
    if (delta > 0) velocity_ = (position_ - start) / delta;
    if (updateRotation && glm::length(Vec2(velocity_.x, velocity_.z)) > 0) {
        Quat facing = math::LookRotation(Vec3(velocity_.x, 0, velocity_.z));
        transform().SetRotation(math::RotateTowards(transform().rotation(), facing, angularSpeed * delta));
    }
    Place();
}

void NavMeshAgent::Update() {
    Vec3 placed = transform().position() - Vec3(0, baseOffset, 0);
    // Moved by someone else since the last frame: the agent goes on from where it was put.
    bool moved = onMesh_ && !math::Approximately(placed, position_);
    // A new or rebaked mesh: find our place on it again and plan the route anew.
    if (moved || meshVersion_ != NavMesh::Version() || !onMesh_) {
        if (Snap(onMesh_ && !moved ? position_ : placed) && destination_) Replan();
        if (!onMesh_) return;
    }
    Walk(Time::deltaTime());
}

} // namespace mb
