/*
 * Checks the amount type through its fields: a mantissa _f, a power of ten _e and a count of whole
 * units _integer. Whole and Large build the two forms, one by adding to the default zero and one
 * through the constructor. The same amount can hold different mantissas depending on whether it
 * was summed, constructed or reloaded, so the tests compare results across those routes. A
 * reloaded value has its count derived on demand, which is why CountOf or IsZero runs before
 * _integer is read.
 */
#include "foundation/BigNumber.h"
#include "engine/core/Faults.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using namespace mb;

namespace {

// Going through a sum gives a mantissa the constructor would not: 100 becomes 1.0 with exponent 2,
// while BigNumber(5, 0) is held as 0.005 with exponent 3.
BigNumber Whole(float units) {
    return BigNumber() + units;
}
BigNumber Large(float mantissa, int exponent) {
    return BigNumber(mantissa, exponent);
}
// Takes a copy, because IsZero writes the derived count into the object it is called on; the
// caller's amount stays as it was.
int CountOf(BigNumber value) {
    value.IsZero(); // derives the count in place
    return value._integer;
}
// What the saved slot keeps: mantissa and exponent.
BigNumber Reloaded(const BigNumber& value) {
    return BigNumber::FromStored(value._f, value._e).value();
}

} // namespace

TEST(BigNumber, ConstructorAndDefaultShapes) {
    struct Case {
        float f;
        int e;
        float mantissa;
        int exponent;
        int integer;
    };
    // Small amounts are brought to exponent 3 and cut toward zero to whole units: 0.0055e3 is 5.5
    // and becomes 0.005e3 with count 5, and -7.9 counts as -7. Exponents above 3 are stored as
    // given, so 12e6 keeps the mantissa 12 and a count of 0.
    const Case cases[] = {
        {5, 0, 0.005f, 3, 5},       {0.5f, 3, 0.5f, 3, 500}, {1.5f, 4, 1.5f, 4, 0},
        {-7.9f, 0, -0.007f, 3, -7}, {12, 6, 12, 6, 0},       {12345, 0, 12.345f, 3, 12345},
        {0.0055f, 3, 0.005f, 3, 5},
    };
    for (const Case& c : cases) {
        BigNumber value(c.f, c.e);
        EXPECT_FLOAT_EQ(value._f, c.mantissa) << c.f << "e" << c.e;
        EXPECT_EQ(value._e, c.exponent) << c.f << "e" << c.e;
        EXPECT_EQ(value._integer, c.integer) << c.f << "e" << c.e;
    }
    BigNumber hundred = BigNumber() + 100.0f;
    EXPECT_EQ(hundred._f, 1.0f);
    EXPECT_EQ(hundred._e, 2);
    EXPECT_EQ(hundred._integer, 100);
    EXPECT_TRUE(hundred > Whole(99));
}

TEST(BigNumber, ArithmeticAcrossTheTwoForms) {
    BigNumber thirteenThousand = Whole(6000) + Whole(7000);
    EXPECT_FLOAT_EQ(thirteenThousand._f, 1.3f);
    EXPECT_EQ(thirteenThousand._e, 4);
    EXPECT_EQ(thirteenThousand._integer, 13000);

    BigNumber sum = Large(2, 4) + Whole(500);
    EXPECT_FLOAT_EQ(sum._f, 2.05f);
    EXPECT_EQ(sum._e, 4);
    // The difference of 0.5e4 falls below 10000 and returns to whole units, with exponent 3 and
    // count 5000.
    BigNumber difference = Large(2, 4) - Large(1.5f, 4);
    EXPECT_EQ(difference._e, 3);
    EXPECT_EQ(difference._integer, 5000);

    // At eleven powers of ten apart the smaller amount vanishes, since a float mantissa holds
    // about seven digits. Taken the other way round, the result must still change sign.
    EXPECT_EQ(Large(1, 15) + Large(2, 4), Large(1, 15));
    BigNumber negative = Large(2, 4) - Large(1, 15);
    EXPECT_FLOAT_EQ(negative._f, -1.0f);
    EXPECT_EQ(negative._e, 15);

    EXPECT_EQ(CountOf(Whole(100) + 0.7f), 100);
    // 99980001 fits in 32 bits, so the count is exact even though the mantissa is rounded to a
    // float.
    BigNumber square = Whole(9999) * Whole(9999);
    EXPECT_EQ(square._e, 7);
    EXPECT_EQ(square._integer, 99980001);
    EXPECT_FLOAT_EQ(square._f, 9.998f);
    // Fractions of a unit are cut toward zero here and below: 14998.5 gives 14998, 4999.5 gives
    // 4999 and -3.5 gives -3.
    EXPECT_EQ((Whole(9999) * 1.5f)._integer, 14998);
    EXPECT_EQ(CountOf(Large(2, 4) / 4), 5000);
    EXPECT_EQ(CountOf(Whole(9999) / 2), 4999);
    EXPECT_EQ(CountOf(Whole(-7) / 2), -3);
    EXPECT_TRUE(Whole(9999) < Large(1, 4));

    // Dividing one amount by another keeps the fraction, 500 / 2000 = 0.25 with exponent 0,
    // whereas dividing by a plain number cuts to whole units, so that Whole(7) / 8 is zero.
    BigNumber ratio = BigNumber(500, 0) / BigNumber(2000, 0);
    EXPECT_FLOAT_EQ(ratio._f, 0.25f);
    EXPECT_EQ(ratio._e, 0);
    EXPECT_FLOAT_EQ(ratio.ToFloat(), 0.25f);
}

TEST(BigNumber, EveryZeroIsTheWholeUnitZero) {
    const BigNumber zeros[] = {Whole(500) - Whole(500), Whole(500) + -500.0f, Whole(7) * Whole(0),
                               Whole(1) * 0.5f,         Whole(7) / 8,         Large(3, 20) - Large(3, 20)};
    for (BigNumber zero : zeros) {
        EXPECT_EQ(zero._f, 0.0f);
        EXPECT_EQ(zero._integer, 0);
        EXPECT_LE(zero._e, 3);
        EXPECT_TRUE(zero.IsZero());
    }
    // A float-form zero neither outranks small amounts nor swallows what is added to it.
    BigNumber zero = Large(3, 20) - Large(3, 20);
    EXPECT_TRUE(zero < Whole(500));
    EXPECT_EQ(CountOf(zero + Whole(11)), 11);
    BigNumber stale; // a zero mantissa read back with a large exponent
    stale._e = 30;
    EXPECT_TRUE(stale < Whole(1));
    EXPECT_EQ(CountOf(stale + Whole(11)), 11);
}

TEST(BigNumber, SignsAreComparedBeforeExponents) {
    // With exponents compared first, -1e15 would rank above 500; between two negatives the larger
    // exponent is the smaller amount.
    EXPECT_TRUE(Large(-1, 15) < Whole(500));
    EXPECT_TRUE(Large(-1, 15) < Large(-1, 5));
    EXPECT_TRUE(Whole(-500) > Large(-2, 4));
    EXPECT_TRUE(Large(1, 5) > Large(-1, 15));
    EXPECT_TRUE(Large(-3, 6) == Large(-3, 6));
    EXPECT_TRUE(Large(-3, 6).IsNegative());
}

TEST(BigNumber, ResultsBeyond32BitsStayInFloatForm) {
    // 5e9 is past the 32-bit limit of 2147483647, so the result has to be read from mantissa and
    // exponent. Below, 2e9 still fits but its double does not, and a wrapped sum would come out
    // negative.
    BigNumber product = Whole(5000) * 1000000.0f;
    EXPECT_FLOAT_EQ(product._f, 5.0f);
    EXPECT_EQ(product._e, 9);
    BigNumber plus = Whole(1) + 1e10f;
    EXPECT_EQ(plus._e, 10);
    BigNumber big(2e9f, 0); // the constructor leaves such counts in whole units
    BigNumber doubled = big + big;
    EXPECT_FLOAT_EQ(doubled._f, 4.0f);
    EXPECT_EQ(doubled._e, 9);
    BigNumber squared = BigNumber(50000, 0) * BigNumber(50000, 0);
    EXPECT_FLOAT_EQ(squared._f, 2.5f);
    EXPECT_EQ(squared._e, 9);
    EXPECT_TRUE((big - big - big).IsNegative());
}

TEST(BigNumber, NonFiniteMantissas) {
    EXPECT_FALSE(BigNumber::FromStored(NAN, 3).has_value());
    EXPECT_FALSE(BigNumber::FromStored(INFINITY, 3).has_value());
    BigNumber nan;
    nan._f = NAN;
    nan._e = 7;
    EXPECT_TRUE(BigNumber::Normalize(nan, true).IsZero());
    BigNumber infinite;
    infinite._f = -INFINITY;
    infinite._e = 5;
    // An infinite mantissa is replaced by the largest finite float, about 3.4e38; normalizing
    // moves those 38 powers of ten into the exponent, giving 5 + 38.
    BigNumber largest = BigNumber::Normalize(infinite, true);
    EXPECT_TRUE(std::isfinite(largest._f));
    EXPECT_EQ(largest._e, 5 + 38);
    // The mantissas alone multiply to 9e38, above the float maximum of about 3.4e38.
    BigNumber overflowing = Large(9, 30) * 1e38f;
    EXPECT_TRUE(std::isfinite(overflowing._f));
}

TEST(BigNumber, ReloadedAmountsKeepEveryUnit) {
    // A stored whole-unit value arrives without its count.
    BigNumber stored = BigNumber::FromStored(0.5f, 3).value();
    // This call must come before the next line, as it derives the count that _integer then shows.
    EXPECT_FALSE(stored.IsZero());
    EXPECT_EQ(stored._integer, 500);
    // Most decimal fractions have no exact binary form, so a count rebuilt from a mantissa could
    // land just below its unit and be cut to n - 1. Running through 1 to 9999 catches a single
    // lost unit.
    for (int n = 1; n <= 9999; ++n) {
        BigNumber a = Whole(float(n));
        BigNumber back = Reloaded(a);
        ASSERT_EQ(CountOf(back), n);
        ASSERT_EQ(CountOf(Whole(100) + float(n)), 100 + n);
        ASSERT_EQ(CountOf(back + Whole(100)), 100 + n);
        ASSERT_TRUE(back == a);
    }
    BigNumber constructorMade(12345, 0);
    EXPECT_EQ(Reloaded(constructorMade), constructorMade);
    EXPECT_TRUE(Reloaded(constructorMade).IsPositive());
}

// The result is zero and the failure goes to the fault list instead of an exception. The list is
// shared, so it is cleared on both sides of the check.
TEST(BigNumber, DivisionByZeroIsAFault) {
    Faults::Clear();
    EXPECT_TRUE((Whole(5) / 0).IsZero());
    EXPECT_EQ(Faults::Count(), 1u);
    Faults::Clear();
}

TEST(BigNumber, PowersOfTenMatchThePowerFunction) {
    for (int k = -60; k <= 60; ++k) {
        float expected = std::pow(10.0f, float(k));
        float got = PowerOfTen(k);
        // Bits are compared, not values within a tolerance. The range runs past what a float
        // holds, so the infinities from 1e39 up and the zeros from 1e-46 down must match too.
        EXPECT_EQ(std::memcmp(&expected, &got, sizeof(float)), 0) << k;
    }
}
