#include "foundation/BigNumber.h"

#include "engine/core/Faults.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>

namespace mb {
namespace {

constexpr float Thousand = 1000.0f;
constexpr float Thousandth = 0.001f;
constexpr float TenThousandth = 0.0001f;
constexpr float Tenth = 0.1f;
constexpr float Ten = 10.0f;
constexpr int LargestWholeExponent = 3;
constexpr int FirstFloatFormCount = 10000;
// Counts above this do not fit 32 bits; such results are kept in float form.
constexpr float CountLimit = 2147483648.0f;
// A count read from a mantissa this close to a whole number is that number: the distance is the
// rounding of the mantissa itself (13 is kept as 1.3 x 10, which is 12.999999), not a fraction.
constexpr float WholeTolerance = 4e-6f;

BigNumber Make(float f, int64_t e, int integer) {
    BigNumber value;
    value._f = f;
    value._e = int(std::clamp<int64_t>(e, INT_MIN, INT_MAX));
    value._integer = integer;
    return value;
}

// Whole units of a float: a count made from a mantissa's rounding error is rounded to nearest,
// any real fraction is dropped.
int WholeCount(float x) {
    float nearest = math::Round(x);
    if (std::fabs(x - nearest) <= std::fabs(nearest) * WholeTolerance) return math::ToInt(nearest);
    return math::ToInt(x);
}

// A float-form amount whose mantissa is already in [1, 10): the common case, kept on a short path.
inline bool NormalFloatForm(const BigNumber& value) {
    float m = std::fabs(value._f);
    return value._e > LargestWholeExponent && m >= 1.0f && m < Ten;
}

// Normalize with check, with that common case inline.
inline BigNumber Checked(BigNumber value) {
    if (NormalFloatForm(value)) {
        value._integer = 0;
        return value;
    }
    return BigNumber::Normalize(value, true);
}

int SignOf(float f) {
    return (f > 0) - (f < 0);
}
int SignOf(int i) {
    return (i > 0) - (i < 0);
}

// A whole-unit value with its count derived, or the value as it is. A count derived this way may
// land in float form, for a whole-unit value of 10,000 or more read back from its mantissa.
BigNumber Prepared(const BigNumber& value) {
    if (value._e > LargestWholeExponent || value._integer != 0) return value;
    return BigNumber::Normalize(value, true);
}

bool WholeUnits(const BigNumber& value) {
    return value._e <= LargestWholeExponent;
}

// The result of arithmetic on counts: exact while it fits a count, in float form beyond.
BigNumber FromCount(BigNumber working, int64_t count) {
    if (count > INT_MAX || count < INT_MIN) return BigNumber::Normalize(Make(float(count), 0, 0), true);
    working._integer = int(count);
    working.ToFloatingPoint();
    return BigNumber::Normalize(working, false);
}

// A float operand of + and -: cut to whole units while it fits a count, in float form beyond.
BigNumber FromFloatOperand(float x) {
    if (!(std::fabs(x) < CountLimit)) return BigNumber::Normalize(Make(x, 0, 0), true);
    int count = WholeCount((x * Thousandth) * Thousand);
    // The operand keeps the count it was made with; deriving it again from the mantissa could lose a unit.
    return BigNumber::Normalize(Make(float(count) * Thousandth, LargestWholeExponent, count), false);
}

BigNumber Sum(const BigNumber& left, const BigNumber& right, bool subtract) {
    bool normal = NormalFloatForm(left) && NormalFloatForm(right);
    BigNumber a = normal ? left : Prepared(left), b = normal ? right : Prepared(right);
    if (!normal && WholeUnits(a) && WholeUnits(b))
        return FromCount(a, subtract ? int64_t(a._integer) - b._integer : int64_t(a._integer) + b._integer);
    BigNumber A = Checked(a), B = Checked(b);
    int64_t d = int64_t(A._e) - B._e;
    constexpr int64_t SwallowedDigits = 11;
    if (d >= SwallowedDigits) return A;
    if (d <= -SwallowedDigits) return subtract ? Make(-B._f, B._e, -B._integer) : B;
    float shifted = PowerOfTen(-d) * B._f;
    A._f = subtract ? A._f - shifted : A._f + shifted;
    return Checked(A);
}

// The order of two normalised amounts: signs first, then exponents, then mantissas.
inline int CompareNormal(const BigNumber& A, const BigNumber& B) {
    int signA = SignOf(A._f), signB = SignOf(B._f);
    if (signA != signB) return signA < signB ? -1 : 1;
    int magnitude = A._e != B._e                        ? (A._e < B._e ? -1 : 1)
                    : std::fabs(A._f) < std::fabs(B._f) ? -1
                    : std::fabs(A._f) > std::fabs(B._f) ? 1
                                                        : 0;
    return signA >= 0 ? magnitude : -magnitude;
}

// -1, 0 or 1 as a is less than, equal to or more than b; signs are compared before exponents.
int Compare(const BigNumber& left, const BigNumber& right) {
    if (NormalFloatForm(left) && NormalFloatForm(right)) return CompareNormal(left, right);
    BigNumber a = Prepared(left), b = Prepared(right);
    if (WholeUnits(a) && WholeUnits(b)) return (a._integer > b._integer) - (a._integer < b._integer);
    return CompareNormal(Checked(a), Checked(b));
}

int SignInPlace(BigNumber& value) {
    value = Prepared(value);
    return WholeUnits(value) ? SignOf(value._integer) : SignOf(value._f);
}

} // namespace

namespace big_number {
// 10^k for every k whose power is a finite, non-zero float, filled by the float power function
// itself when the program starts; the rest are 0 or infinity.
const std::array<float, PowerCount> powersOfTen = [] {
    std::array<float, PowerCount> table{};
    for (int k = LowestPower; k <= HighestPower; ++k)
        table[size_t(k - LowestPower)] = std::pow(10.0f, float(k));
    return table;
}();
} // namespace big_number

BigNumber::BigNumber(float _initF, int _initE) : _f(_initF), _e(_initE), _integer(0) {
    ValidCheck();
}

std::optional<BigNumber> BigNumber::FromStored(float f, int e) {
    if (!std::isfinite(f)) return std::nullopt;
    return Make(f, e, 0);
}

void BigNumber::ValidCheck() {
    if (_e > LargestWholeExponent) {
        _integer = 0;
        return;
    }
    if (_e != LargestWholeExponent) {
        _f = _f * PowerOfTen(int64_t(_e) - LargestWholeExponent);
        _e = LargestWholeExponent;
    }
    _integer = WholeCount(_f * Thousand);
    _f = float(_integer) * Thousandth;
}

BigNumber BigNumber::Normalize(BigNumber n, bool check) {
    // Most amounts arrive normalised already; NaN and infinity fail this test.
    float m = std::fabs(n._f);
    if (m >= 1.0f && m < Ten && (!check || n._e > LargestWholeExponent)) {
        if (check) n._integer = 0;
        return n;
    }
    // A zero or a mantissa that is not a number is the whole-unit zero; an infinite one the largest.
    if (n._f == 0 || std::isnan(n._f)) return BigNumber();
    if (std::isinf(n._f)) {
        n._f = std::copysign(FLT_MAX, n._f);
        m = FLT_MAX;
    }
    int64_t e = n._e;
    while (m >= Ten) {
        m *= Tenth;
        ++e;
    }
    while (m < 1.0f) {
        m *= Ten;
        --e;
    }
    BigNumber result = Make(std::copysign(m, n._f), e, n._integer);
    if (!check) return result;
    result._integer = 0;
    if (result._e > LargestWholeExponent) return result;
    if (result._e != LargestWholeExponent)
        result._f = PowerOfTen(int64_t(result._e) - LargestWholeExponent) * result._f;
    result._integer = WholeCount(result._f * Thousand);
    result._f = float(result._integer) * Thousandth;
    result._e = LargestWholeExponent;
    return result;
}

void BigNumber::ToFloatingPoint() {
    if (_integer == 0) {
        _f = 0;
    } else if (_integer >= FirstFloatFormCount || _integer <= -FirstFloatFormCount) {
        _e = LargestWholeExponent + 1;
        _f = TenThousandth * float(_integer);
    } else {
        _e = LargestWholeExponent;
        _f = Thousandth * float(_integer);
    }
}

bool BigNumber::IsPositive() {
    return SignInPlace(*this) > 0;
}
bool BigNumber::IsZero() {
    return SignInPlace(*this) == 0;
}
bool BigNumber::IsNegative() {
    return SignInPlace(*this) < 0;
}
bool BigNumber::IsPositive() const {
    BigNumber copy = *this;
    return copy.IsPositive();
}
bool BigNumber::IsZero() const {
    BigNumber copy = *this;
    return copy.IsZero();
}
bool BigNumber::IsNegative() const {
    BigNumber copy = *this;
    return copy.IsNegative();
}

float BigNumber::ToFloat() const {
    return _f * PowerOfTen(_e);
}

BigNumber BigNumber::SumOf(const BigNumber& a, const BigNumber& b, bool subtract) {
    return Sum(a, b, subtract);
}
BigNumber operator+(const BigNumber& a, float x) {
    return Sum(a, FromFloatOperand(x), false);
}
BigNumber operator-(const BigNumber& a, float x) {
    return Sum(a, FromFloatOperand(x), true);
}

BigNumber BigNumber::ProductOf(const BigNumber& left, const BigNumber& right) {
    BigNumber a = Prepared(left), b = Prepared(right);
    if (WholeUnits(a) && WholeUnits(b)) return FromCount(a, int64_t(a._integer) * b._integer);
    return Checked(Make(left._f * right._f, int64_t(left._e) + right._e, 0));
}

BigNumber operator*(const BigNumber& left, float x) {
    BigNumber a = Prepared(left);
    if (!WholeUnits(a)) return BigNumber::Normalize(Make(a._f * x, a._e, 0), true);
    float product = float(a._integer) * x;
    if (!(std::fabs(product) < CountLimit)) return BigNumber::Normalize(Make(product, 0, 0), true);
    return FromCount(a, WholeCount(product));
}

BigNumber operator/(const BigNumber& left, int n) {
    if (n == 0) {
        Faults::Report("amount", "BigNumber", "divided by zero");
        return BigNumber();
    }
    BigNumber a = Prepared(left);
    if (!WholeUnits(a)) return BigNumber::Normalize(Make(a._f / float(n), a._e, 0), true);
    return FromCount(a, int64_t(a._integer) / n);
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    return Make(a._f / b._f, int64_t(a._e) - b._e, a._integer);
}

int BigNumber::Order(const BigNumber& a, const BigNumber& b) {
    return mb::Compare(a, b);
}

} // namespace mb
