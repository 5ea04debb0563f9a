#pragma once
#include "engine/core/Fields.h"

#include <array>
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

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b) { return a.Plus(b, false); }
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b) { return a.Plus(b, true); }
    friend BigNumber operator+(const BigNumber& a, float x);
    friend BigNumber operator-(const BigNumber& a, float x);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, float x);
    friend BigNumber operator*(float x, const BigNumber& a) { return a * x; }
    friend BigNumber operator/(const BigNumber& a, int n);
    // An unnormalised ratio (500 / 2,000 is mantissa 0.25 at exponent 0), read with ToFloat.
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);

    friend bool operator>(const BigNumber& a, const BigNumber& b) { return a.Compare(b) > 0; }
    friend bool operator<(const BigNumber& a, const BigNumber& b) { return a.Compare(b) < 0; }
    friend bool operator>=(const BigNumber& a, const BigNumber& b) { return a.Compare(b) >= 0; }
    friend bool operator<=(const BigNumber& a, const BigNumber& b) { return a.Compare(b) <= 0; }
    friend bool operator==(const BigNumber& a, const BigNumber& b) { return a.Compare(b) == 0; }
    friend bool operator!=(const BigNumber& a, const BigNumber& b) { return a.Compare(b) != 0; }

    // The saved slot keeps the mantissa and the exponent only.
    MB_FIELDS(BigNumber, MB_FIELD(_f), MB_FIELD(_e))

private:
    // Two amounts already in float form with a mantissa in [1, 10) take a short path, inline.
    bool NormalFloatForm() const {
        float m = _f < 0 ? -_f : _f;
        return _e > 3 && m >= 1.0f && m < 10.0f;
    }
    BigNumber Plus(const BigNumber& b, bool subtract) const;
    int Compare(const BigNumber& b) const;
    static BigNumber SumOf(const BigNumber& a, const BigNumber& b, bool subtract);
    static BigNumber ProductOf(const BigNumber& a, const BigNumber& b);
    static int Order(const BigNumber& a, const BigNumber& b);
};

// 10^k in single precision, exactly the bits of the float power function, from a table.
namespace big_number {
inline constexpr int LowestPower = -45;
inline constexpr int HighestPower = 38;
inline constexpr size_t PowerCount = HighestPower - LowestPower + 1;
extern const std::array<float, PowerCount> powersOfTen;
} // namespace big_number

inline float PowerOfTen(int64_t k) {
    if (k < big_number::LowestPower) return 0.0f;
    if (k > big_number::HighestPower) return __builtin_inff();
    return big_number::powersOfTen[size_t(k - big_number::LowestPower)];
}

inline BigNumber BigNumber::Plus(const BigNumber& b, bool subtract) const {
    if (NormalFloatForm() && b.NormalFloatForm()) {
        int d = _e - b._e; // both exponents lie between 4 and the int's end: no overflow
        constexpr int SwallowedDigits = 11;
        if (d < SwallowedDigits && d > -SwallowedDigits) {
            float shifted = PowerOfTen(-d) * b._f;
            float f = subtract ? _f - shifted : _f + shifted;
            float m = f < 0 ? -f : f;
            BigNumber result;
            if (m >= 1.0f && m < 10.0f) {
                result._f = f;
                result._e = _e;
                return result;
            }
            if (m >= 10.0f && m < 100.0f && _e < 2147483647) {
                result._f = (f < 0 ? -1.0f : 1.0f) * (m * 0.1f);
                result._e = _e + 1;
                return result;
            }
        }
    }
    return SumOf(*this, b, subtract);
}

inline BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    int e = 0;
    if (a.NormalFloatForm() && b.NormalFloatForm() && !__builtin_add_overflow(a._e, b._e, &e) &&
        e < 2147483647) {
        float f = a._f * b._f;
        float m = f < 0 ? -f : f; // in [1, 100)
        BigNumber result;
        result._f = m < 10.0f ? f : (f < 0 ? -1.0f : 1.0f) * (m * 0.1f);
        result._e = m < 10.0f ? e : e + 1;
        return result;
    }
    return BigNumber::ProductOf(a, b);
}

inline int BigNumber::Compare(const BigNumber& b) const {
    if (NormalFloatForm() && b.NormalFloatForm()) {
        bool negative = _f < 0;
        if (negative != (b._f < 0)) return negative ? -1 : 1;
        float m = negative ? -_f : _f, n = b._f < 0 ? -b._f : b._f;
        int magnitude = _e != b._e ? (_e < b._e ? -1 : 1) : m < n ? -1 : m > n ? 1 : 0;
        return negative ? -magnitude : magnitude;
    }
    return Order(*this, b);
}

} // namespace mb
