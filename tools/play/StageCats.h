#pragma once
#include <memory>

namespace mb {

class Unit;
class Work;

// What the driver's lines reach on the stage as a player would first find it.
class StageCats {
public:
    // The first work place standing on the stage, or none.
    static std::shared_ptr<Work> FirstWork();
    // The cat of the first work place that has one, or none.
    static std::shared_ptr<Unit> FirstCat();
};

} // namespace mb
