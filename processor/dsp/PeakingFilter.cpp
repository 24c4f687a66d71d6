#include "processor/dsp/PeakingFilter.h"

#include "processor/dsp/Prewarp.h"

#include <cmath>

// Designed in single precision: with the chain's q of 0.15 and frequencies from 60 Hz, its poles
// stay more than 5e-4 inside the unit circle even at 1.536 MHz, far beyond the rounding.
void PeakingFilter::setParameters (float newFrequency, float gainDb, float q)
{
    frequency = newFrequency;
    const auto warpedFrequency = tunableFrequency (newFrequency, sampleRate) / (static_cast<double> (sampleRate) / 2.0);
    const float k = std::tan (static_cast<float> (warpedFrequency));
    const float v = std::pow (10.0f, gainDb / 20.0f);
    const float kSquared = k * k;
    const float norm = k / q + 1.0f + kSquared;

    section.b0 = (v * k / q + 1.0f + kSquared) / norm;
    section.b1 = 2.0f * (kSquared - 1.0f) / norm;
    section.b2 = (1.0f - v * k / q + kSquared) / norm;
    section.a1 = 2.0f * (kSquared - 1.0f) / norm;
    section.a2 = (1.0f - k / q + kSquared) / norm;
}
