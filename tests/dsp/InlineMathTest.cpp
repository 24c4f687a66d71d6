/*
 * Compares inlinemath's exponential, naturalLog, power and floorOf with <cmath>. exponential and
 * naturalLog must stay within one ulp, power within a ratio of 4e-6, and floorOf must match bit
 * for bit. The sweeps walk float bit patterns at a fixed stride, so every exponent range gets
 * samples.
 */
#include "processor/dsp/InlineMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// Distance in units in the last place between two finite floats of the same sign.
std::int64_t ulpDistance (float a, float b)
{
    // Same-sign floats order their bit patterns like their values, so the difference counts the
    // floats between them; the 64-bit widening keeps the subtraction from wrapping.
    return std::abs ((std::int64_t) inlinemath::bitsOf (a) - (std::int64_t) inlinemath::bitsOf (b));
}

// Every stride-th positive float in [from, to), and their negatives when asked.
template <typename Check>
void forFloatsBetween (float from, float to, std::uint32_t stride, Check check, bool withNegatives = false)
{
    // Stepping the bits, not the value, spaces the samples evenly in ulps across every binade.
    for (auto bits = inlinemath::bitsOf (from); bits < inlinemath::bitsOf (to); bits += stride)
    {
        check (inlinemath::floatFromBits (bits));
        if (withNegatives)
            check (-inlinemath::floatFromBits (bits));
    }
}

TEST (InlineMath, ExponentialStaysWithinOneUlpOfTheLibrary)
{
    std::int64_t worst = 0;
    const auto check = [&] (float x)
    {
        // Inputs below -87 are left out; the next test expects exponential(-1e9) to equal
        // exponential(-87).
        if (x >= -87.0f)
            worst = std::max (worst, ulpDistance (inlinemath::exponential (x), std::exp (x)));
    };
    // From 1e-30 up to just below the overflow point, with the negatives too.
    forFloatsBetween (1e-30f, 88.72f, 97, check, true);
    EXPECT_LE (worst, 1);
    EXPECT_EQ (inlinemath::exponential (0.0f), 1.0f);
}

TEST (InlineMath, ExponentialOverflowsLikeTheLibraryAndStaysNormalBelow)
{
    EXPECT_EQ (inlinemath::exponential (88.72f), std::exp (88.72f));
    EXPECT_EQ (inlinemath::exponential (88.8f), std::numeric_limits<float>::infinity());
    EXPECT_EQ (inlinemath::exponential (1e9f), std::numeric_limits<float>::infinity());
    EXPECT_EQ (inlinemath::exponential (-1e9f), inlinemath::exponential (-87.0f));
    // Very negative inputs are held at exponential(-87), which must still be at least the smallest
    // normal float.
    EXPECT_GE (inlinemath::exponential (-1e9f), std::numeric_limits<float>::min());
}

TEST (InlineMath, NaturalLogStaysWithinOneUlpOfTheLibrary)
{
    std::int64_t worst = 0;
    const auto check = [&] (float x)
    {
        // Near 1 the logarithm is close to zero and its ulps are tiny, so within 1e-2 of 1 an
        // absolute tolerance of 1.2e-9 is used instead.
        if (std::abs (x - 1.0f) > 1e-2f)
            worst = std::max (worst, ulpDistance (inlinemath::naturalLog (x), std::log (x)));
        else
            EXPECT_NEAR (inlinemath::naturalLog (x), std::log (x), 1.2e-9f) << x;
    };
    forFloatsBetween (std::numeric_limits<float>::min(), std::numeric_limits<float>::max(), 4099, check);
    EXPECT_LE (worst, 1);
    EXPECT_EQ (inlinemath::naturalLog (1.0f), 0.0f);
}

TEST (InlineMath, PowerFollowsTheLibraryOverTheShapersRange)
{
    // Bases from 1 to 1e6 in steps of 1 %, at four exponents.
    for (float base = 1.0f; base < 1e6f; base *= 1.01f)
        for (const float exponent : { 0.4f, 1.0f, 1.7f, 2.4f })
            EXPECT_NEAR (inlinemath::power (base, exponent) / std::pow (base, exponent), 1.0f, 4e-6f)
                << base << "^" << exponent;
}

TEST (InlineMath, FloorIsExact)
{
    // Comparing the bits tells -0 from 0. 8388607.5 is just below 2^23, where floats last have a
    // fraction, and 8388608 is 2^23 itself. The floor of -denorm_min is -1.
    const float specials[] = { 0.0f,
                               -0.0f,
                               0.5f,
                               -0.5f,
                               1.0f,
                               -1.0f,
                               2.5f,
                               -2.5f,
                               8388607.5f,
                               -8388607.5f,
                               8388608.0f,
                               -8388609.0f,
                               1e30f,
                               -1e30f,
                               std::numeric_limits<float>::denorm_min(),
                               -std::numeric_limits<float>::denorm_min() };
    for (const float x : specials)
        EXPECT_EQ (inlinemath::bitsOf (inlinemath::floorOf (x)), inlinemath::bitsOf (std::floor (x))) << x;

    // A wider sweep compares values, where -0 and 0 are equal.
    forFloatsBetween (
        1e-30f, 1e8f, 1013, [] (float x) { ASSERT_EQ (inlinemath::floorOf (x), std::floor (x)) << x; }, true);
    EXPECT_TRUE (std::isnan (inlinemath::floorOf (std::numeric_limits<float>::quiet_NaN())));
}
} // namespace
