/*
 * Checks that CachedPowerRatio and TubeCurveCache return exactly what a fresh computation gives
 * for the same inputs. The input sequences repeat values and then change them, so a cache that
 * skipped a recompute after a change, or kept its state from an earlier step, fails on the
 * following check.
 */
#include "processor/dsp/CachedPowerRatio.h"
#include "processor/dsp/TubeCurveCache.h"

#include <gtest/gtest.h>

namespace
{
TEST (CoefficientCaches, PowerRatioFollowsEveryChangeOfItsDecibels)
{
    CachedPowerRatio ratio;
    for (const float decibels : { 0.0f, 0.0f, 6.0f, 6.0f, -3.5f, 0.0f, 40.0f })
        EXPECT_EQ (ratio (decibels), powerRatioFromDecibels (decibels)) << decibels;
}

TEST (CoefficientCaches, TubeCurvesFollowEveryChangeOfGainDistortionOrWorkPoint)
{
    struct Inputs
    {
        float gain, distortion, workPoint;
    };
    // Each step moves one input, or none.
    const Inputs steps[] = { { 10.0f, 0.5f, -6.0f }, { 10.0f, 0.5f, -6.0f }, { 12.0f, 0.5f, -6.0f },
                             { 12.0f, 1.2f, -6.0f }, { 12.0f, 1.2f, -4.0f }, { 10.0f, 0.5f, -6.0f } };

    TubeCurveCache cache;
    for (const auto& step : steps)
    {
        cache.update (step.gain, step.distortion, step.workPoint);
        const TubeCurve first (step.gain, step.distortion, step.workPoint);
        // The cache's second curve must equal one built with gain 1 and the negated distortion at
        // the same work point.
        const TubeCurve second (1.0f, -step.distortion, step.workPoint);
        for (const float x : { -1.0f, -0.3f, 0.0f, 0.4f, 1.0f })
        {
            EXPECT_EQ (cache.getFirst() (x), first (x));
            EXPECT_EQ (cache.getSecond() (x), second (x));
        }
    }
}
} // namespace
