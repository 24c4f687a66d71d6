/*
 * Checks the waveshapers against closed forms and against each other. TransistorShape is built
 * from four positional values and probed through sineFold, drivenInput and altShaper.
 * tubeWaveshaper and TubeCurve are compared with the tube formula, including the work point, where
 * that formula is 0/0. shapeHeldSamples shapes oversampled blocks in place, with one coefficient
 * set held for each input sample. It must match shapeSample bit for bit under VectorisableMath,
 * and must stay within a relative 1e-5 of shapeSample under the library math.
 */
#include "processor/dsp/Waveshapers.h"
#include "processor/dsp/DriveShaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// Both signs, exact zero, values just off zero and values beyond ±1.
const float inputs[] = { -3.0f, -1.0f, -0.25f, -0.001f, 0.0f, 0.001f, 0.25f, 1.0f, 3.0f };
}

TEST (Waveshapers, UndrivenTransistorIsThePlainSoftClip)
{
    // With the first, second and fourth values at 1 and the third at 0, sineFold must equal
    // softClip exactly at every input.
    const TransistorShape shape { 1.0f, 1.0f, 0.0f, 1.0f };
    for (const float x : inputs)
        EXPECT_EQ (shape.sineFold (x), softClip (x)) << x;
}

TEST (Waveshapers, FullBiasScalesOnlyNonNegativeSamples)
{
    const TransistorShape biased { 2.0f, 1.0f, 0.0f, 0.01f };
    // The first value scales every sample and the fourth only non-negative ones; x = 0.25 gives 2
    // * 0.25 * 0.01 = 0.005, x = -0.25 gives -0.5, and zero counts as non-negative.
    for (const float x : inputs)
        EXPECT_FLOAT_EQ (biased.drivenInput (x), x >= 0.0f ? 2.0f * x * 0.01f : 2.0f * x) << x;
}

TEST (Waveshapers, FullMorphIsTheSineFoldAlone)
{
    // The fold is a parabolic sine: within about 0.1 % of sin (foldGain x / 2), with the soft clip gone.
    const TransistorShape folded { 4.0f, 6.0f, 1.0f, 1.0f };
    for (float x = -2.0f; x <= 2.0f; x += 0.01f)
        EXPECT_NEAR (folded.sineFold (x), std::sin (6.0f * x / 2.0f), 2e-3f) << x;
}

TEST (Waveshapers, AltShaperMorphSteepensTheKnee)
{
    const TransistorShape soft { 1.0f, 1.0f, 0.0f, 1.0f };
    const TransistorShape hard { 1.0f, 1.0f, 1.0f, 1.0f };
    // The soft setting is the identity within 1e-6 at 0.01; the third value at 1 gives less output
    // at 2; and the curve is exactly odd at ±2.
    EXPECT_NEAR (soft.altShaper (0.01f), 0.01f, 1e-6f);
    EXPECT_LT (hard.altShaper (2.0f), soft.altShaper (2.0f));
    EXPECT_EQ (soft.altShaper (-2.0f), -soft.altShaper (2.0f));
}

TEST (Waveshapers, TubeAtItsWorkPointGivesTheLimitNotZero)
{
    struct TubeCase
    {
        float x, gain, distortion, workPoint, expected;
    };
    // In each case y = x * gain lands on the work point; the third case expects 1 / (1 + 1e-7)
    // plus -5 / (1 - e^-5) ≈ -5.034, while with the work point at 0 the offset term adds nothing.
    const TubeCase cases[] = {
        { 0.0f, 3.0f, 0.5f, 0.0f, (float) (1.0 / (0.5 + 1e-7)) },
        { 0.0f, 1.0f, 1.875f, 0.0f, (float) (1.0 / (1.875 + 1e-7)) },
        // y = q: 1/k plus the work point's offset.
        { -5.0f, 1.0f, 1.0f, -5.0f, (float) (1.0 / (1.0 + 1e-7)) + -5.0f / (1.0f - std::exp (-5.0f)) },
    };
    for (const auto& tubeCase : cases)
        EXPECT_FLOAT_EQ (tubeWaveshaper (tubeCase.x, tubeCase.gain, tubeCase.distortion, tubeCase.workPoint),
                         tubeCase.expected);
}

TEST (Waveshapers, TubeCurveMatchesItsFormulaAwayFromTheWorkPoint)
{
    const float gain = 2.0f, distortion = 1.2f, workPoint = -6.0f;
    // k = 1.2 + 1e-7, the same distortion-plus-1e-7 used by the expected values in the previous
    // test.
    const double k = distortion + 1e-7;
    for (const float x : inputs)
    {
        const float y = x * gain;
        // y equals the work point when x = -3 (times gain 2 gives -6), which is in inputs; the
        // formula is 0/0 there, and the previous test covers it.
        if (y == workPoint)
            continue;
        const float expected = (y - workPoint) / (1.0f - std::exp ((float) (-k * (y - workPoint))))
                               + workPoint / (1.0f - std::exp ((float) (k * workPoint)));
        EXPECT_FLOAT_EQ (tubeWaveshaper (x, gain, distortion, workPoint), expected) << x;
        // With a negative distortion, tubeWaveshaper and a TubeCurve built from the same three
        // values must agree when both are given the same raw x.
        EXPECT_FLOAT_EQ (tubeWaveshaper (x, gain, -distortion, workPoint),
                         TubeCurve (gain, -distortion, workPoint) (x));
    }
}

TEST (Waveshapers, HeldLoopsGiveTheSampleBySampleShapers)
{
    // Two input samples' coefficients, each held for four or eight oversampled samples that
    // include the tube's work point, zeros of either sign and values far beyond the audio range.
    StageCoefficients coefficients[2];
    coefficients[0].transistor = { 4.0f, 6.0f, 0.3f, 0.2f };
    // With gain 2 and work point -6, the held input -3 hits the work point exactly; tubeSecond
    // repeats the set with the distortion negated.
    coefficients[0].tubeFirst = TubeCurve (2.0f, 0.8f, -6.0f);
    coefficients[0].tubeSecond = TubeCurve (1.0f, -0.8f, -6.0f);
    coefficients[0].tubeOutputGain = 1.3f;
    coefficients[1].transistor = { 60.0f, 80.0f, 1.0f, 1.0f };
    coefficients[1].tubeFirst = TubeCurve (1.0f, 1.875f, 0.0f);
    coefficients[1].tubeSecond = TubeCurve (1.0f, -1.875f, 0.0f);
    // Factor 8 uses all sixteen samples, but factor 4 uses only the first eight, four per
    // coefficient set; -0.0, 1e6 and -1e9 probe signed zero and values far outside the audio
    // range.
    const float input[] = { -3.0f, 0.0f, -0.0f, 0.37f, 0.0f, 1e6f, -1e9f, 2.5f,
                            -3.0f, 0.0f, -0.0f, 0.37f, 0.0f, 1e6f, -1e9f, 2.5f };

    for (const int factor : { 4, 8 })
        for (const auto kind : { DriveShaper::sineFold, DriveShaper::altShaper, DriveShaper::altShaperWithMakeUp,
                                 DriveShaper::tubePair, DriveShaper::tubePairWithGain })
        {
            float held[16];
            std::copy (std::begin (input), std::end (input), held);
            // Sample k of the held block uses coefficients[k / factor]; e.g. with factor 4, sample
            // 5 uses coefficients[1].
            shapeHeldSamples (kind, held, coefficients, 2, factor);
            for (int k = 0; k < 2 * factor; ++k)
            {
                // Vectorising must not change a bit; our exp and pow stay close to the library's.
                const auto& heldCoefficients = coefficients[k / factor];
                const float sameMath = shapeSample<VectorisableMath> (kind, input[k], heldCoefficients);
                EXPECT_EQ (inlinemath::bitsOf (held[k]), inlinemath::bitsOf (sameMath))
                    << "shaper " << (int) kind << ", factor " << factor << ", sample " << k;

                const float library = shapeSample (kind, input[k], heldCoefficients);
                // The tolerance is relative once |library| exceeds 1, so results at 1e9 get
                // proportional slack.
                EXPECT_NEAR (held[k], library, 1e-5f * std::max (1.0f, std::abs (library)))
                    << "shaper " << (int) kind << ", factor " << factor << ", sample " << k;
            }
        }
}

TEST (Waveshapers, TubeCurveIsContinuousAndAccurateThroughItsWorkPoint)
{
    // Near the work point the curve divides a vanishing distance by a vanishing 1 - e^(-k d);
    // the rounding of the exponential alone once made it jump by up to a third of 1/k there.
    struct CurveCase
    {
        float distortion, workPoint;
    };
    const CurveCase cases[] = {
        { 0.375f, -3.25f }, { 1.875f, -3.25f }, { -0.375f, -10.0f }, { -1.875f, -10.0f }, { 1.0f, -6.5f }
    };

    for (const auto& curveCase : cases)
    {
        const TubeCurve curve (1.0f, curveCase.distortion, curveCase.workPoint);
        const double k = (double) curveCase.distortion + 1e-7;
        // The constant term is taken from the curve's own value at its work point minus 1/k, so
        // only the distance-dependent part is checked against the exact form.
        const double offset = curve.shape<LibraryMath> (curveCase.workPoint) - 1.0 / k;
        const auto exact = [&] (float y)
        {
            const double distance = (double) y - (double) curveCase.workPoint;
            // -expm1(-k d) gives 1 - e^(-k d) without cancellation for tiny d; at d = 0 the limit
            // 1/k is used instead.
            return (distance == 0.0 ? 1.0 / k : distance / -std::expm1 (-k * distance)) + offset;
        };

        // Every float within 300 ulps either side, then steps of 1e-3 out to where |k d| passes 1.
        std::vector<float> inputs { curveCase.workPoint };
        // Stepping outward with nextafter 300 times on each side gives 601 consecutive floats
        // centred on the work point.
        for (int ulps = 0; ulps < 300; ++ulps)
        {
            inputs.insert (inputs.begin(), std::nextafter (inputs.front(), -HUGE_VALF));
            inputs.push_back (std::nextafter (inputs.back(), HUGE_VALF));
        }
        // For distortion 0.375 this runs while the distance stays below 1.2 / 0.375 = 3.2, about
        // 3200 steps on each side.
        for (float distance = 1e-3f; distance * std::abs (curveCase.distortion) < 1.2f; distance += 1e-3f)
            for (const float y : { curveCase.workPoint - distance, curveCase.workPoint + distance })
                inputs.push_back (y);

        for (const float y : inputs)
        {
            const double expected = exact (y);
            // Both math back ends must stay within a relative 1e-6 of the double-precision
            // reference.
            EXPECT_NEAR (curve.shape<LibraryMath> (y), expected, 1e-6 * std::max (1.0, std::abs (expected)))
                << "distortion " << curveCase.distortion << ", y - work point " << (double) y - curveCase.workPoint;
            EXPECT_NEAR (curve.shape<VectorisableMath> (y), expected, 1e-6 * std::max (1.0, std::abs (expected)))
                << "distortion " << curveCase.distortion << ", y - work point " << (double) y - curveCase.workPoint;
        }
    }
}
