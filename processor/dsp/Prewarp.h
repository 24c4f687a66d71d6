#pragma once

#include <algorithm>
#include <cmath>

// The highest frequency a filter is tuned to, as a fraction of the rate it runs at: below the
// Nyquist frequency with a margin, so that at low rates a cutoff meant for 44.1 kHz and up
// (22050 Hz, say) neither folds over nor turns the prewarped tangent negative.
constexpr double highestTuningRatio = 0.45;

inline double tunableFrequency (double frequency, double sampleRate)
{
    return std::min (frequency, highestTuningRatio * sampleRate);
}

// tan(pi f / fs) in double precision, so low cutoffs at high oversampled rates keep their
// accuracy, with f kept tunable.
inline double prewarpedTangent (double frequency, double sampleRate)
{
    constexpr double pi = 3.141592653589793;
    return std::tan (pi * tunableFrequency (frequency, sampleRate) / sampleRate);
}
