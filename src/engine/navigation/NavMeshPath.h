#pragma once
#include "engine/core/Math.h"

#include <vector>

namespace mb {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A walked route as corners on the mesh, reusable from one calculation to the next.
class NavMeshPath {
public:
    const std::vector<Vec3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }
    // Length along the corners.
    float Length() const;

private:
    friend class NavMesh;
    std::vector<Vec3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

} // namespace mb
