/*
 * Forwards the port's flag calls to LocalSave, so its choice between record and device applies
 * here too.
 */
#include "state/LocalSettingsLink.h"

#include "state/LocalSave.h"

namespace mb {

bool LocalSettingsLink::GetBool(std::string_view key, bool fallback) const {
    return LocalSave::GetBool(key, fallback);
}

void LocalSettingsLink::SetBool(std::string_view key, bool value) {
    LocalSave::SetBool(key, value);
}

} // namespace mb
