#include "processor/dsp/BiquadFilter.h"

#include "processor/dsp/Prewarp.h"

#include <cmath>

void BiquadFilter::updateCoefficients()
{
    switch (type)
    {
        case lowPass:
            designLowPass();
            break;
        case highPass:
            designHighPass();
            break;
        case bandPass:
            designBandPass();
            break;
        case bandStop:
            designBandStop();
            break;
        default:
            break;
    }
}

void BiquadFilter::designLowPass()
{
    const float a = 1.0f / prewarpedTangent (frequency, sampleRate);
    const float e = 1.0f / (a * damping + 1.0f + a * a);
    section.b0 = e;
    section.b1 = 2.0f * e;
    section.b2 = e;
    section.a1 = 2.0f * (1.0f - a * a) * e;
    section.a2 = (1.0f - a * damping + a * a) * e;
}

void BiquadFilter::designHighPass()
{
    const float a = prewarpedTangent (frequency, sampleRate);
    const float e = 1.0f / (a * damping + 1.0f + a * a);
    section.b0 = e;
    section.b1 = -2.0f * e;
    section.b2 = e;
    section.a1 = 2.0f * (a * a - 1.0f) * e;
    section.a2 = (1.0f - a * damping + a * a) * e;
}

// Band-pass and band-stop are half the difference and half the sum of 1 and a
// second-order all-pass with coefficients c and d.
BiquadFilter::AllPass BiquadFilter::designAllPass() const
{
    constexpr double twoPi = 6.283185307179586;
    const float t = prewarpedTangent (bandwidth, sampleRate);
    const float c = (t - 1.0f) / (t + 1.0f);
    const auto d =
        static_cast<float> (-std::cos (twoPi * static_cast<double> (frequency) / static_cast<double> (sampleRate)));
    return { c, d };
}

void BiquadFilter::designBandPass()
{
    const auto [c, d] = designAllPass();
    section.b0 = (1.0f + c) / 2.0f;
    section.b1 = 0.0f;
    section.b2 = -(1.0f + c) / 2.0f;
    section.a1 = (1.0f - c) * d;
    section.a2 = -c;
}

void BiquadFilter::designBandStop()
{
    const auto [c, d] = designAllPass();
    section.b0 = 1.0f - (1.0f + c) / 2.0f;
    section.b1 = (1.0f - c) * d;
    section.b2 = (1.0f + c) / 2.0f - c;
    section.a1 = (1.0f - c) * d;
    section.a2 = -c;
}

void BiquadFilter::processBlock (const float* source, float* destination, int count)
{
    for (int i = 0; i < count; ++i)
        destination[i] = section.processSample (source[i]);
}
