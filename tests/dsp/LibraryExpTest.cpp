/*
 * Checks that a two-lane exp gives the same bits as std::exp for floats of every kind. baselineExp
 * and fusedExp instantiate the template for the builds without and with FMA. expOfTheLibrarysBuild
 * picks the fused one only when libraryUsesFusedExp says so, so the sweep always compares against
 * the std::exp that is linked. Two further tests pin each build's results at the floats where the
 * two round apart.
 */
#include "processor/dsp/LibraryExp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
FloatLanes baselineExp (FloatLanes x) { return libraryexp::exp<libraryexp::BaselineBuild> (x); }

#if VELKARON_HAS_AVX2_BUILDS
// The target attribute lets this function use AVX2 and FMA instructions even where the rest of the
// file is built without them. Flatten inlines the calls inside it, so the template body is
// compiled with those instructions too.
__attribute__ ((target ("avx2,fma"), flatten)) FloatLanes fusedExp (FloatLanes x)
{
    return libraryexp::exp<libraryexp::FmaBuild> (x);
}
#endif

FloatLanes expOfTheLibrarysBuild (FloatLanes x)
{
#if VELKARON_HAS_AVX2_BUILDS
    // Takes the fused path only when libraryUsesFusedExp returns true, so each build is compared
    // with the std::exp that rounds the same way.
    if (libraryexp::libraryUsesFusedExp())
        return fusedExp (x);
#endif
    return baselineExp (x);
}

bool sameBits (float a, float b)
{
    // Any two NaNs count as the same whatever their sign or payload, because bit patterns of NaN
    // results need not agree.
    return inlinemath::bitsOf (a) == inlinemath::bitsOf (b) || (std::isnan (a) && std::isnan (b));
}

TEST (LibraryExp, GivesTheLibrarysBitsForFloatsOfEveryKind)
{
    // Every 29th bit pattern: both signs, the range where exp is finite and not flushed, where it
    // overflows or underflows, subnormals, infinities and NaN. (Every float was checked once.)
    std::uint64_t differing = 0;
    // Stepping by 58 and testing bits and bits + 29 in the two lanes covers every 29th pattern.
    // The counter is 64-bit so the loop can end after 0xffffffff instead of wrapping.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 58)
    {
        const float left = inlinemath::floatFromBits ((std::uint32_t) bits);
        const float right = inlinemath::floatFromBits ((std::uint32_t) bits + 29);
        const auto lanes = expOfTheLibrarysBuild (FloatLanes::of (left, right));
        differing += sameBits (lanes.left(), std::exp (left)) ? 0 : 1;
        differing += sameBits (lanes.right(), std::exp (right)) ? 0 : 1;
    }
    EXPECT_EQ (differing, 0u);

    // Signed zeros, values around where exp overflows and where it leaves the normal and subnormal
    // range, both infinities, NaN, the smallest subnormal and the two floats that round apart.
    // Each is also run negated in the right lane.
    const float edges[] = { 0.0f,
                            -0.0f,
                            88.0f,
                            -88.0f,
                            88.72283f,
                            88.72284f,
                            -87.33655f,
                            -103.97208f,
                            -103.97209f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            1e-45f,
                            0x1.04845ep+5f,
                            -0x1.f8cbb2p+5f };
    for (const float x : edges)
    {
        const auto lanes = expOfTheLibrarysBuild (FloatLanes::of (x, -x));
        EXPECT_TRUE (sameBits (lanes.left(), std::exp (x))) << x;
        EXPECT_TRUE (sameBits (lanes.right(), std::exp (-x))) << -x;
    }
}

// The two floats at which the library's builds with and without FMA round apart.
const auto roundedApart = FloatLanes::of (0x1.04845ep+5f, -0x1.f8cbb2p+5f);

TEST (LibraryExp, TheBaselineBuildRoundsLikeTheLibrarysBuildWithoutFma)
{
    // These are one unit in the last place below the fused results in each lane.
    const auto baseline = baselineExp (roundedApart);
    EXPECT_EQ (baseline.left(), 0x1.f93e36p+46f);
    EXPECT_EQ (baseline.right(), 0x1.f45324p-92f);
}

#if VELKARON_HAS_AVX2_BUILDS
TEST (LibraryExp, TheFusedBuildRoundsLikeTheLibrarysBuildWithFma)
{
    // The fused build would execute instructions this CPU lacks, so the test is skipped instead.
    if (! cpuHasAvx2AndFma())
        GTEST_SKIP() << "no FMA and AVX2 here";
    const auto fused = fusedExp (roundedApart);
    EXPECT_EQ (fused.left(), 0x1.f93e38p+46f);
    EXPECT_EQ (fused.right(), 0x1.f45326p-92f);
}
#endif
} // namespace
