/*
 * Tests fastLog10 at fixed points of its cubic fit, against std::log10 to within 1.5e-3 from 1e-7
 * to 1e3, and bit for bit against fastLog10ViaFrexp over the normal floats. A negative input is
 * expected to give the same result as its magnitude.
 */
#include "processor/dsp/FastLog10.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
struct LogCase
{
    float x;
    float expected;
};

// Names each parameterised case by its input, so failures read as the point that was probed.
void PrintTo (const LogCase& testCase, std::ostream* stream) { *stream << "At" << testCase.x; }

class FastLog10Values : public testing::TestWithParam<LogCase>
{
};

TEST_P (FastLog10Values, MatchesTheCubicFit) { EXPECT_NEAR (fastLog10 (GetParam().x), GetParam().expected, 5e-5f); }

INSTANTIATE_TEST_SUITE_P (KnownPoints, FastLog10Values,
                          testing::Values (LogCase { 1.0f, 0.0004f }, LogCase { 0.5f, -0.3006f },
                                           LogCase { 10.0f, 0.9999f }, LogCase { 0.0f, -0.9434f },
                                           LogCase { -10.0f, 0.9999f }));

TEST (FastLog10, StaysCloseToLog10OverTheDetectorsRange)
{
    for (float x = 1e-7f; x < 1e3f; x *= 1.37f)
        EXPECT_NEAR (fastLog10 (x), std::log10 (x), 1.5e-3f) << "x = " << x;
}

TEST (FastLog10, NormalNumbersTakeTheFrexpPartsFromTheirBits)
{
    // Steps by 0.13 % from the smallest normal float to near the largest one.
    for (float x = 1.17549435e-38f; x < 3e38f; x *= 1.0013f)
    {
        ASSERT_EQ (fastLog10 (x), fastLog10ViaFrexp (x)) << "x = " << x;
        ASSERT_EQ (fastLog10 (-x), fastLog10ViaFrexp (x)) << "x = " << -x;
    }
}
} // namespace
