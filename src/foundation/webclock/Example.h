#pragma once
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class Label;

// Shows the web clock's answer in two labels: the time in UTC and on the device, or why there is
// none. Nothing hands it an answer in the game; a scene that wants one wires it to a web clock.
class Example : public Component {
public:
    Ref<Label> Time;
    Ref<Label> Time_2;
    MB_FIELDS(Example, MB_FIELD(Time), MB_FIELD(Time_2))

    void OnTimeReceived(bool success, const std::string& error, DateTime time);
    // "2027-01-31 12:00:00".
    static std::string Written(DateTime time);
};

} // namespace mb
