#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace mb {

class GameObject;
class ParticleSystem;

// Draws its object's particles into a target, the coins that fly from a sale into the gold
// counter: each particle closes in faster as its life runs out, and one that would overshoot dies.
// When none is left moving, the finish action runs once and the object is hidden.
class ParticleTracking : public Component {
public:
    Ref<ParticleSystem> p;
    Ref<GameObject> target;
    std::function<void()> finishAction;

    // From the next step after the frame's updates on, the particles fly to target.
    void SetTarget(GameObject* target, std::function<void()> action);

    // Remaining lifetimes below this are taken as spent.
    static constexpr float Spent = 0.00001f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool tracking_ = false;
};

} // namespace mb
