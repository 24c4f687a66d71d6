#pragma once

#include "processor/dsp/InlineMath.h"
#include "processor/dsp/SoftClip.h"

#include <algorithm>
#include <cmath>

// 10^(dB / 10): the detector's and the drive stages' decibels are power ratios.
inline float powerRatioFromDecibels (float decibels)
{
    return std::exp (decibels / 10.0f * 2.3025851f);
}

inline float outputClip (float x)
{
    return 2.0f * softClip (x / 2.0f);
}

// Per-input-sample settings of the Transistor model's shapers.
struct TransistorShape
{
    float driveGain = 1.0f;
    float foldGain = 1.0f;
    float morphMix = 0.0f;
    float positiveScale = 1.0f;

    float drivenInput (float x) const
    {
        const float a = driveGain * x;
        return x >= 0.0f ? a * positiveScale : a;
    }

    // Blends a soft clip of the driven input with a sine fold of the undriven input;
    // the fold is a parabolic sine of foldGain * x / 2.
    float sineFold (float x) const
    {
        const float clipped = softClip (drivenInput (x));
        const float phase = (float) ((foldGain * 0.5f * x + 1.5707963267948966) * 0.15915494f);
        const float u = phase - (inlinemath::floorOf (phase + 0.25f) + 0.25f);
        const float w = u * ((std::abs (u) - 0.5f) * 16.0f);
        const float fold = w + (0.225f * w) * (std::abs (w) - 1.0f);
        return clipped * (1.0f - morphMix) - fold * morphMix;
    }

    template <typename Math = LibraryMath>
    float altShaper (float x) const
    {
        const float a = drivenInput (x);
        const float magnitude = std::abs (a);
        const float power = magnitude * magnitude * std::sqrt (magnitude);
        return a / Math::pow (1.0f + power, (1.0f + 5.0f * morphMix) / 2.5f);
    }
};

// The tube curve for one gain, distortion and work point. Everything that does not depend
// on the sample is worked out once, so a sample costs one exponential.
class TubeCurve
{
public:
    TubeCurve() = default;

    TubeCurve (float gainToUse, float distortion, float workPointToUse)
        : gain (gainToUse),
          k ((double) distortion + 1e-7),
          inverseK ((float) (1.0 / k)),
          workPoint (workPointToUse),
          offset (workPoint == 0.0f ? 0.0f : workPoint / (1.0f - std::exp ((float) (k * workPoint))))
    {
    }

    float operator() (float x) const { return shape<LibraryMath> (x); }

    // d / (1 - e^(-k d)) + offset, d being the distance from the work point. Near the work point
    // d and 1 - e^(-k d) both vanish but the rounding error of e^(-k d) does not: there the curve
    // is 1/k times the series of t / (1 - e^(-t)) in t = k d, continuous through its limit 1.
    template <typename Math>
    float shape (float x) const
    {
        const float distance = x * gain - workPoint;
        const float exponent = (float) (-k * distance);
        const float quotient = distance / (1.0f - Math::exp (exponent));

        const float t = -exponent;
        const float tSquared = t * t;
        const float evenTerms = tSquared * (1.0f / 12.0f + tSquared * (-1.0f / 720.0f + tSquared * (1.0f / 30240.0f)));
        const float series = inverseK * (1.0f + 0.5f * t + evenTerms);

        // A select rather than a branch, so loops over the curve vectorise. From |t| = 0.5 on the
        // quotient is as accurate as the series (both within 3e-7 relative), and below it the
        // series' first omitted term stays under 4e-9.
        return (std::abs (t) < 0.5f ? series : quotient) + offset;
    }

private:
    float gain = 1.0f;
    double k = 1.0;
    float inverseK = 1.0f;
    float workPoint = 0.0f;
    float offset = 0.0f;
};

inline float tubeWaveshaper (float x, float gain, float distortion, float workPoint)
{
    return TubeCurve (gain, distortion, workPoint) (x);
}
