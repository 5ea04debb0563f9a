/*
 * Turns a name into its stored key by adding and multiplying per UTF-16 unit, wrapping modulo
 * 2^64, so unit order matters.
 */
#include "state/SlotCodec.h"

#include "engine/core/Utf.h"

namespace mb {

uint64_t SlotHash(std::string_view name) {
    constexpr uint64_t Start = 0x2AAAAAAAAAAAAB67ull;
    constexpr uint64_t Multiplier = 0x2AAAAAAAAAAAAB6Full;
    uint64_t h = Start;
    for (char16_t unit : Utf8ToUtf16(name))
        h = (h + unit) * Multiplier;
    return h;
}

int32_t SlotKey(std::string_view name) {
    return int32_t(uint32_t(SlotHash(name)));
}

} // namespace mb
