#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Ribbon.h"

#include <memory>
#include <vector>

namespace mb {

class Mesh;

// A line through points (in the world, or in the object's space), drawn as a band facing the main
// camera: fishing lines, ropes, paths to a goal.
class LineRenderer : public Component {
public:
    float startWidth = 0.02f, endWidth = 0.02f;
    Color startColor = Color::White(), endColor = Color::White();
    bool useWorldSpace = true;
    MB_FIELDS(LineRenderer, MB_FIELD(startWidth), MB_FIELD(endWidth), MB_FIELD(startColor),
              MB_FIELD(endColor), MB_FIELD(useWorldSpace))

    void SetPositions(std::vector<Vec3> points) { points_ = std::move(points); }
    const std::vector<Vec3>& positions() const { return points_; }

protected:
    void LateUpdate() override;

private:
    std::vector<Vec3> points_;
    std::shared_ptr<Mesh> mesh_;
};

// A fading band behind a moving object: each point lives for time seconds.
class TrailRenderer : public Component {
public:
    float time = 0.5f;
    float startWidth = 0.06f, endWidth = 0;
    Color startColor = Color::White(), endColor = Color(1, 1, 1, 0);
    // Closer points than this are not added.
    float minVertexDistance = 0.02f;
    MB_FIELDS(TrailRenderer, MB_FIELD(time), MB_FIELD(startWidth), MB_FIELD(endWidth), MB_FIELD(startColor),
              MB_FIELD(endColor), MB_FIELD(minVertexDistance))

    void Clear() { points_.clear(); }
    int positionCount() const { return int(points_.size()); }

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vec3 at;
        double born;
    };
    std::vector<Point> points_;
    std::shared_ptr<Mesh> mesh_;
};

} // namespace mb
