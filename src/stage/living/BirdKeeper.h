#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

#include <memory>

namespace mb {

class Bird;
class Work;

// The bird of the forest, a group of the stage's world owner: made once it is bought, and told
// which place to keep to.
class BirdKeeper : public MethodGroup<BirdKeeper> {
public:
    void SpawnBird();
    void BirdMoveTargetPos(const std::shared_ptr<Work>& work, bool check);
    void Bird_ForceMagnitude();
    // Rain takes the perch off the cooks, and gives it back.
    void BirdItsRainy(bool on);

    Ref<Bird> bird;
};

} // namespace mb
