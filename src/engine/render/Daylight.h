#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace mb {

// While one lives, what is drawn is lit as by day under one ambient colour, plain unless given:
// pictures made for screens (icons, portraits, photos, the models a window shows) keep their
// colours whatever the world's night or rain is doing, and those that are kept stay right.
class Daylight {
public:
    explicit Daylight(Color ambient = Color::White());
    // Also turns the sun so that a camera of that rotation sees its models lit as the stage's are.
    Daylight(Color ambient, Quat cameraRotation);
    ~Daylight();
    Daylight(const Daylight&) = delete;
    Daylight& operator=(const Daylight&) = delete;

private:
    Color ambient_;
    float night_;
    Vec3 sun_;
};

} // namespace mb
