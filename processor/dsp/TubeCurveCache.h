#pragma once

#include "processor/dsp/Waveshapers.h"

#include <limits>

// The tube model's pair of curves, worked out again only when the gain, distortion or work
// point moves (each costs exponentials).
class TubeCurveCache
{
public:
    void update (float gain, float distortion, float workPoint)
    {
        if (gain == lastGain && distortion == lastDistortion && workPoint == lastWorkPoint)
            return;

        lastGain = gain;
        lastDistortion = distortion;
        lastWorkPoint = workPoint;
        first = TubeCurve (gain, distortion, workPoint);
        second = TubeCurve (1.0f, -distortion, workPoint);
    }

    const TubeCurve& getFirst() const { return first; }
    const TubeCurve& getSecond() const { return second; }

private:
    // Not a number, so the first update always works the curves out.
    float lastGain = std::numeric_limits<float>::quiet_NaN();
    float lastDistortion = 0.0f;
    float lastWorkPoint = 0.0f;
    TubeCurve first, second;
};
