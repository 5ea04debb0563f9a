/*
 * Saves the global ambient, night and sun when made and puts them back when destroyed, so
 * overlapping ones must end in reverse order to restore the right light.
 */
#include "engine/render/Daylight.h"

#include "engine/render/Lighting.h"

namespace mb {

Daylight::Daylight(Color ambient)
    : ambient_(Lighting::ambient()), night_(Lighting::night()), sun_(Lighting::sunDirection()) {
    Lighting::SetAmbient(ambient);
    Lighting::SetNight(0);
}

Daylight::Daylight(Color ambient, Quat cameraRotation) : Daylight(ambient) {
    Lighting::SetSunDirection(Lighting::SunSeenFrom(cameraRotation));
}

Daylight::~Daylight() {
    Lighting::SetAmbient(ambient_);
    Lighting::SetNight(night_);
    Lighting::SetSunDirection(sun_);
}

} // namespace mb
