#include "foundation/sheets/Entity_Guest.h"

#include "foundation/RandomHelpers.h"

namespace mb {

// One unreadable piece rejects the whole list, so callers get no partial result.
std::optional<std::vector<EquipKind>> Entity_Guest::Param::CollectValueToKinds(std::string_view text) {
    auto values = RandomHelpers::UnpackString(text);
    if (!values) return std::nullopt;
    return AsKinds<EquipKind>(*values);
}

} // namespace mb
