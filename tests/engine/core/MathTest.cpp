/*
 * Checks the maths helpers, curves and gradients against values worked out by hand. Rotations are
 * compared as quaternions or by turning a known vector, and exact equality is used where a result
 * must land on its value.
 */
#include "engine/core/Math.h"
#include "engine/core/Curve.h"

#include <gtest/gtest.h>

using namespace mb;

TEST(Math, EulerRoundTripsWithinRange) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 90.5f, 1}, {45, 180, 270}, {300, 10, 200}};
    for (Vec3 degrees : cases) {
        Quat q = math::Euler(degrees);
        Vec3 back = math::ToEuler(q);
        // Compares the rotations and not the angles, because different angle triples can describe
        // the same turn.
        EXPECT_TRUE(math::Approximately(math::Euler(back), q))
            << degrees.x << " " << degrees.y << " " << degrees.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

TEST(Math, EulerAppliesZThenXThenY) {
    // A 90 degree turn about y takes +z to +x in this left-handed world.
    Vec3 turned = math::Euler(0, 90, 0) * Vec3(0, 0, 1);
    EXPECT_TRUE(math::Approximately(turned, Vec3(1, 0, 0)));
    Quat combined = math::Euler(30, 40, 50);
    // The rightmost factor acts first: z, then x, then y.
    Quat byHand = math::Euler(0, 40, 0) * math::Euler(30, 0, 0) * math::Euler(0, 0, 50);
    EXPECT_TRUE(math::Approximately(combined, byHand));
}

TEST(Math, RoundingAndClamping) {
    // Halves go to the even neighbour: 2.5 down to 2, but 3.5 up to 4.
    EXPECT_EQ(math::RoundToInt(2.5f), 2);
    EXPECT_EQ(math::RoundToInt(3.5f), 4);
    EXPECT_EQ(math::RoundToInt(-2.5f), -2);
    // Out-of-range values stop at the limits of int and NaN gives 0; a plain cast would be
    // undefined for them.
    EXPECT_EQ(math::ToInt(1e20f), 2147483647);
    EXPECT_EQ(math::ToInt(-1e20f), -2147483647 - 1);
    EXPECT_EQ(math::ToInt(std::nanf("")), 0);
    // ToInt cuts towards zero, where rounding would give -4.
    EXPECT_EQ(math::ToInt(-3.9f), -3);
    // A minimum above the maximum: the lower bound wins below it, the upper above.
    EXPECT_EQ(math::Clamp(0.0f, 5.0f, 1.0f), 5.0f);
    EXPECT_EQ(math::Clamp(9.0f, 5.0f, 1.0f), 1.0f);
}

TEST(Math, MoveTowardsLandsExactly) {
    Vec3 at(0.1f, 0.2f, 0.3f), target(1.0f / 3.0f, 2.0f / 3.0f, 0.7f);
    // The gap is about 0.66, so some 14 steps of 0.05 close it; the cap of 100 only keeps a
    // failing case from looping for ever.
    for (int i = 0; i < 100 && at != target; ++i)
        at = math::MoveTowards(at, target, 0.05f);
    EXPECT_EQ(at, target);
    // Only 0.05 remains, less than the step, so it must not overshoot.
    EXPECT_EQ(math::MoveTowards(0.95f, 1.0f, 0.1f), 1.0f);
}

TEST(Math, LookAndFromToRotations) {
    Quat look = math::LookRotation(Vec3(1, 0, 0));
    EXPECT_TRUE(math::Approximately(look * Vec3(0, 0, 1), Vec3(1, 0, 0)));
    Quat fromTo = math::FromToRotation(Vec3(0, 1, 0), Vec3(0, 0, -1));
    EXPECT_TRUE(math::Approximately(fromTo * Vec3(0, 1, 0), Vec3(0, 0, -1)));
    // Opposite directions have a zero cross product and so no single axis; some valid half turn
    // must still come out.
    Quat opposite = math::FromToRotation(Vec3(0, 0, 1), Vec3(0, 0, -1));
    EXPECT_TRUE(math::Approximately(opposite * Vec3(0, 0, 1), Vec3(0, 0, -1)));
}

TEST(Math, CurvesSortTheirKeysAndHoldTheEnds) {
    // Keys are given out of order, at times 1, 0 and 0.5. Outside them the curve keeps the end
    // values, 0 and 10.
    Curve curve({{1, 10, 0, 0}, {0, 0, 0, 0}, {0.5f, 5, 10, 10}});
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
    EXPECT_EQ(curve.Evaluate(-1), 0.0f);
    EXPECT_EQ(curve.Evaluate(2), 10.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 5.0f, 1e-5f);
    Curve line = Curve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(1), 2.0f, 1e-5f);
    // Blue at 0 and red at 1, again given in reverse; alpha has its own keys. Halfway, each is
    // 0.5.
    Gradient ramp({{Color(1, 0, 0), 1}, {Color(0, 0, 1), 0}}, {{1, 0}, {0, 1}});
    Color middle = ramp.Evaluate(0.5f);
    EXPECT_NEAR(middle.r, 0.5f, 1e-5f);
    EXPECT_NEAR(middle.b, 0.5f, 1e-5f);
    EXPECT_NEAR(middle.a, 0.5f, 1e-5f);
}
