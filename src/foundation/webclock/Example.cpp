/*
 * Writes a web clock's answer, or its error text, into whichever of the two labels are set;
 * Written() gives both times the same zero-padded form.
 */
#include "foundation/webclock/Example.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "foundation/webclock/UTime.h"

#include <fmt/format.h>

namespace mb {
namespace {

const RegisterComponent<Example> registration("Example");

} // namespace

std::string Example::Written(DateTime time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.Year(), time.Month(), time.Day(),
                       time.Hour(), time.Minute(), time.Second());
}

void Example::OnTimeReceived(bool success, const std::string& error, DateTime time) {
    Label* utc = Time.TryGet();
    if (!success) {
        // A failure replaces the text of the first label only; the second keeps the last local
        // time it showed.
        if (utc) utc->SetText(error);
        return;
    }
    // The time arrives in UTC, so it is converted once here and both labels show the same local
    // value.
    const DateTime local = UTime::ToLocal(time);
    if (utc)
        utc->SetText(
            fmt::format("Network time (UTC+0) = {0}\nTo local time = {1}", Written(time), Written(local)));
    if (Label* shown = Time_2.TryGet()) shown->SetText(fmt::format("To local time = {0}", Written(local)));
}

} // namespace mb
