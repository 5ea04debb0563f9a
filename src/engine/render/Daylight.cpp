#include "engine/render/Daylight.h"

#include "engine/render/Lighting.h"

namespace mb {

Daylight::Daylight(Color ambient) : ambient_(Lighting::ambient()), night_(Lighting::night()) {
    Lighting::SetAmbient(ambient);
    Lighting::SetNight(0);
}

Daylight::~Daylight() {
    Lighting::SetAmbient(ambient_);
    Lighting::SetNight(night_);
}

} // namespace mb
