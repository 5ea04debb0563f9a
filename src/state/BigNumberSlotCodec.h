#pragma once
#include "foundation/BigNumber.h"
#include "state/SlotCodec.h"

namespace mb {

// An amount is saved as its mantissa and exponent alone; the whole-unit count is derived again
// when the amount is next used. A mantissa that is not a finite number is damaged data.
template <>
struct SlotCodec<BigNumber> {
    static void Write(SlotWriter& w, const BigNumber& v) {
        w.Raw<float>(v._f);
        w.Raw<int32_t>(v._e);
    }
    static void Read(SlotReader& r, BigNumber& v) {
        float f = r.Raw<float>();
        int32_t e = r.Raw<int32_t>();
        std::optional<BigNumber> stored = BigNumber::FromStored(f, e);
        if (!stored) throw SlotDataError("amount is not a number");
        v = *stored;
    }
};

} // namespace mb
