#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace mb {

class GameObject;
class Label;
class Sprite;

// The doubled choice of a reward screen, paid in play points where a phone would show an
// advertisement: its caption, the plain caption shown for its first frame, the cost and the face.
struct PlayPointChoice {
    Ref<Label> caption;
    Ref<GameObject> plain;
    Ref<Label> cost;
    Ref<Sprite> face;

    static int Price();
    // A dry run of the payment.
    static bool CanPay();
    // Pays; too few points show the shortage toast and answer false.
    static bool Pay();
    // Captions the button, prices it and colours it by whether the points suffice.
    void Show(const std::string& captionText) const;
    // One frame on, the plain caption gives way to the cost.
    static Routine RevealCost(PlayPointChoice choice);
};

} // namespace mb
