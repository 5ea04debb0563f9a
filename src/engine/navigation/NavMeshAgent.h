#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshPath.h"

#include <cstdint>
#include <optional>

namespace mb {

// Walks its object over the navigation mesh. When enabled it snaps to the nearest point of the mesh,
// and when there is no mesh yet it does so as soon as one arrives; a destination set meanwhile is
// kept and walked to then. Targets off the mesh are snapped and partial routes accepted. After a
// rebake it finds its place again and plans its route anew, so it goes round whatever was added.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float stoppingDistance = 0;
    float baseOffset = 0;
    bool updateRotation = true;
    MB_FIELDS(NavMeshAgent, MB_FIELD(speed), MB_FIELD(angularSpeed), MB_FIELD(stoppingDistance),
              MB_FIELD(baseOffset), MB_FIELD(updateRotation))

    // How far the agent looks for the mesh when it snaps.
    static constexpr float SnapDistance = 5.0f;

    // True when a route was found now; without a mesh the target is kept and false returned.
    bool SetDestination(Vec3 target);
    Vec3 destination() const { return destination_.value_or(position_); }
    // A route from here into path, for later: found or not found.
    bool CalculatePath(Vec3 target, NavMeshPath& path) const;
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    bool hasPath() const { return !corners_.empty(); }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return status_; }
    const std::vector<Vec3>& pathCorners() const { return corners_; }

    // Along the route from where the agent stands; 0 without one.
    float remainingDistance() const;
    // The corner the agent is heading for; its own position without a route.
    Vec3 steeringTarget() const;
    Vec3 velocity() const { return velocity_; }
    bool isOnNavMesh() const { return onMesh_; }
    // Moves the agent to the mesh point nearest position at once.
    bool Warp(Vec3 position);

    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Snap(Vec3 near);
    void Replan();
    void Walk(float delta);
    void Place();

    Vec3 position_{0};
    std::optional<Vec3> destination_;
    std::vector<Vec3> corners_; // corners still ahead; the first is the next one
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    Vec3 velocity_{0};
    bool onMesh_ = false;
    bool stopped_ = false;
    uint64_t meshVersion_ = 0;
};

} // namespace mb
