#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

#include <map>

namespace mb {

class GameObject;

// The special guests, a group of the stage's world owner: now and then one of the player's guests
// passes in front of the camera. Each is made at its first visit and kept for the next.
class Guests : public MethodGroup<Guests> {
public:
    // One of the owned guests, drawn at random, visits when it is switched on.
    void CheckGuest();
    void SledOn(int index);

    std::map<int, Ref<GameObject>> specialGuests;
};

} // namespace mb
