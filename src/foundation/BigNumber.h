#pragma once
#include "engine/core/Fields.h"

#include <cstdint>
#include <optional>

namespace mb {

// An amount that can grow without limit: gold, energy, prices, costs, incomes. A single-precision
// mantissa `_f` with a decimal exponent `_e`. Below 10,000 the amount is also an exact count of
// whole units, `_integer`, and `_e` is 3 or less (whole-unit form); from there on it is
// `_f` x 10^`_e` with `_f` in [1, 10) (float form). A zero mantissa is zero, whatever the exponent.
//
// `_integer` 0 in whole-unit form means zero or "not derived yet" (the saved slot keeps `_f` and
// `_e` alone); every operation that needs the count derives it. Fractions of a unit are dropped.
struct BigNumber {
    float _f = 0;
    int _e = 0;
    int _integer = 0;

    BigNumber() = default;
    // Does not normalise a float-form value: (12, 6) keeps mantissa 12.
    BigNumber(float _initF, int _initE);

    // An amount read back from saved bytes; none for a mantissa that is not a finite number.
    static std::optional<BigNumber> FromStored(float f, int e);

    void Init() { *this = BigNumber(); }
    // Puts a whole-unit value into its canonical shape (`_e` 3, `_f` = count x 0.001) and clears
    // the count of a float-form value.
    void ValidCheck();
    // A normalised copy: mantissa into [1, 10). With check, an amount under 10,000 also ends in
    // canonical whole-unit shape with its count derived.
    static BigNumber Normalize(BigNumber _num, bool check);
    // Rewrites mantissa and exponent from the count.
    void ToFloatingPoint();

    // Sign tests. On a whole-unit value whose count is not derived yet they derive it in place.
    bool IsPositive();
    bool IsZero();
    bool IsNegative();
    bool IsPositive() const;
    bool IsZero() const;
    bool IsNegative() const;

    // The amount as a plain float (`_f` x 10^`_e`), as a gauge's fill reads a ratio.
    float ToFloat() const;

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator+(const BigNumber& a, float x);
    friend BigNumber operator-(const BigNumber& a, float x);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, float x);
    friend BigNumber operator*(float x, const BigNumber& a) { return a * x; }
    friend BigNumber operator/(const BigNumber& a, int n);
    // An unnormalised ratio (500 / 2,000 is mantissa 0.25 at exponent 0), read with ToFloat.
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);

    friend bool operator>(const BigNumber& a, const BigNumber& b);
    friend bool operator<(const BigNumber& a, const BigNumber& b);
    friend bool operator>=(const BigNumber& a, const BigNumber& b);
    friend bool operator<=(const BigNumber& a, const BigNumber& b);
    friend bool operator==(const BigNumber& a, const BigNumber& b);
    friend bool operator!=(const BigNumber& a, const BigNumber& b) { return !(a == b); }

    // The saved slot keeps the mantissa and the exponent only.
    MB_FIELDS(BigNumber, MB_FIELD(_f), MB_FIELD(_e))
};

// 10^k in single precision, exactly the bits of the float power function, from a table.
float PowerOfTen(int64_t k);

} // namespace mb
