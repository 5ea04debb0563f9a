#pragma once
#include "engine/core/Math.h"

namespace mb {

// An axis-aligned box in world space, by centre and size.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    Vec3 min() const { return center - size * 0.5f; }
    Vec3 max() const { return center + size * 0.5f; }
    Vec3 extents() const { return size * 0.5f; }
    bool Contains(Vec3 point) const {
        return glm::all(glm::greaterThanEqual(point, min())) && glm::all(glm::lessThanEqual(point, max()));
    }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min(), other.max())) &&
               glm::all(glm::lessThanEqual(other.min(), max()));
    }
    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }
};

// A half line: where it starts and which way it goes (need not be of unit length).
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + math::Normalized(direction) * distance; }
};

} // namespace mb
