#pragma once

#include "processor/dsp/DoubleLanes.h"
#include "processor/dsp/InlineMath.h"
#include "processor/dsp/SoftClip.h"

#include <algorithm>
#include <cmath>

// 10^(dB / 10): the detector's and the drive stages' decibels are power ratios.
inline float powerRatioFromDecibels (float decibels) { return std::exp (decibels / 10.0f * 2.3025851f); }

template <typename Sample>
inline Sample outputClip (Sample x)
{
    return 2.0f * softClip (x / 2.0f);
}

// Per-input-sample settings of the Transistor model's shapers, for one channel (float) or two
// side by side (FloatLanes).
template <typename Sample>
struct BasicTransistorShape
{
    Sample driveGain = filledWith<Sample> (1.0);
    Sample foldGain = filledWith<Sample> (1.0);
    Sample morphMix {};
    Sample positiveScale = filledWith<Sample> (1.0);

    Sample drivenInput (Sample x) const
    {
        const Sample a = driveGain * x;
        return select (x >= 0.0f, a * positiveScale, a);
    }

    // Blends a soft clip of the driven input with a sine fold of the undriven input;
    // the fold is a parabolic sine of foldGain * x / 2.
    template <typename Math = LibraryMath>
    Sample sineFold (Sample x) const
    {
        using std::abs;
        const Sample clipped = softClip (drivenInput (x));
        const Sample phase = narrow ((foldGain * 0.5f * x + 1.5707963267948966) * 0.15915494f);
        const Sample u = phase - (Math::floor (phase + 0.25f) + 0.25f);
        const Sample w = u * ((abs (u) - 0.5f) * 16.0f);
        const Sample fold = w + (0.225f * w) * (abs (w) - 1.0f);
        return clipped * (1.0f - morphMix) - fold * morphMix;
    }

    template <typename Math = LibraryMath>
    Sample altShaper (Sample x) const
    {
        using std::abs;
        using std::sqrt;
        const Sample a = drivenInput (x);
        const Sample magnitude = abs (a);
        const Sample power = magnitude * magnitude * sqrt (magnitude);
        return a / Math::pow (1.0f + power, (1.0f + 5.0f * morphMix) / 2.5f);
    }
};

using TransistorShape = BasicTransistorShape<float>;

inline BasicTransistorShape<FloatLanes> sideBySide (const TransistorShape& left, const TransistorShape& right)
{
    return { FloatLanes::of (left.driveGain, right.driveGain), FloatLanes::of (left.foldGain, right.foldGain),
             FloatLanes::of (left.morphMix, right.morphMix), FloatLanes::of (left.positiveScale, right.positiveScale) };
}

// The tube curve for one gain, distortion and work point, for one channel (float, with the
// distortion in double) or two side by side (FloatLanes, DoubleLanes). Everything that does not
// depend on the sample is worked out once, so a sample costs one exponential.
template <typename Sample, typename Wide>
class BasicTubeCurve
{
public:
    BasicTubeCurve() = default;

    BasicTubeCurve (float gainToUse, float distortion, float workPointToUse)
        : gain (gainToUse),
          k ((double) distortion + 1e-7),
          inverseK ((float) (1.0 / k)),
          workPoint (workPointToUse),
          offset (workPoint == 0.0f ? 0.0f : workPoint / (1.0f - std::exp ((float) (k * workPoint))))
    {
    }

    Sample operator() (Sample x) const { return shape<LibraryMath> (x); }

    // d / (1 - e^(-k d)) + offset, d being the distance from the work point. Near the work point
    // d and 1 - e^(-k d) both vanish but the rounding error of e^(-k d) does not: there the curve
    // is 1/k times the series of t / (1 - e^(-t)) in t = k d, continuous through its limit 1.
    template <typename Math>
    Sample shape (Sample x) const
    {
        using std::abs;
        const Sample distance = x * gain - workPoint;
        const Sample exponent = narrow (-k * widen (distance));
        const Sample quotient = distance / (1.0f - Math::exp (exponent));

        const Sample t = -exponent;
        const Sample tSquared = t * t;
        const Sample evenTerms = tSquared * (1.0f / 12.0f + tSquared * (-1.0f / 720.0f + tSquared * (1.0f / 30240.0f)));
        const Sample series = inverseK * (1.0f + 0.5f * t + evenTerms);

        // A select rather than a branch, so loops over the curve vectorise. From |t| = 0.5 on the
        // quotient is as accurate as the series (both within 3e-7 relative), and below it the
        // series' first omitted term stays under 4e-9.
        return select (abs (t) < 0.5f, series, quotient) + offset;
    }

private:
    friend BasicTubeCurve<FloatLanes, DoubleLanes> sideBySide (const BasicTubeCurve<float, double>& left,
                                                               const BasicTubeCurve<float, double>& right);

    Sample gain = filledWith<Sample> (1.0);
    Wide k = filledWith<Wide> (1.0);
    Sample inverseK = filledWith<Sample> (1.0);
    Sample workPoint {};
    Sample offset {};
};

using TubeCurve = BasicTubeCurve<float, double>;

// Two channels' curves side by side.
inline BasicTubeCurve<FloatLanes, DoubleLanes> sideBySide (const TubeCurve& left, const TubeCurve& right)
{
    BasicTubeCurve<FloatLanes, DoubleLanes> lanes;
    lanes.gain = FloatLanes::of (left.gain, right.gain);
    lanes.k = DoubleLanes::of (left.k, right.k);
    lanes.inverseK = FloatLanes::of (left.inverseK, right.inverseK);
    lanes.workPoint = FloatLanes::of (left.workPoint, right.workPoint);
    lanes.offset = FloatLanes::of (left.offset, right.offset);
    return lanes;
}

inline float tubeWaveshaper (float x, float gain, float distortion, float workPoint)
{
    return TubeCurve (gain, distortion, workPoint) (x);
}
