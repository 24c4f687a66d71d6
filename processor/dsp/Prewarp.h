#pragma once

#include <cmath>

// tan(pi f / fs), formed in double precision so low cutoffs at high oversampled
// rates keep their accuracy, then rounded to float.
inline float prewarpedTangent (float frequency, float sampleRate)
{
    constexpr double pi = 3.141592653589793;
    return static_cast<float> (std::tan (pi * static_cast<double> (frequency) / static_cast<double> (sampleRate)));
}
