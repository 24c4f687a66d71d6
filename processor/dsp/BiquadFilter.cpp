/*
 * Turns the public design fields into double-precision coefficients for one of four responses and
 * runs samples through a direct-form-I section. Low- and high-pass are built from the prewarped
 * tangent and the damping; band-pass and band-stop are built from a second-order all-pass.
 */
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
    // Low-pass inverts the tangent that high-pass uses directly, so both share one normalisation
    // e. Here the numerator sums to 4e, as does 1 + a1 + a2, which gives unity gain at DC.
    const double a = 1.0 / prewarpedTangent (frequency, sampleRate);
    const double e = 1.0 / (a * damping + 1.0 + a * a);
    section.b0 = e;
    section.b1 = 2.0 * e;
    section.b2 = e;
    section.a1 = 2.0 * (1.0 - a * a) * e;
    section.a2 = (1.0 - a * damping + a * a) * e;
}

void BiquadFilter::designHighPass()
{
    const double a = prewarpedTangent (frequency, sampleRate);
    const double e = 1.0 / (a * damping + 1.0 + a * a);
    section.b0 = e;
    section.b1 = -2.0 * e;
    section.b2 = e;
    section.a1 = 2.0 * (a * a - 1.0) * e;
    // Likewise b0 - b1 + b2 and 1 - a1 + a2 both equal 4e, so the gain at the Nyquist frequency is
    // 1.
    section.a2 = (1.0 - a * damping + a * a) * e;
}

// Band-pass and band-stop are half the difference and half the sum of 1 and a
// second-order all-pass with coefficients c and d.
BiquadFilter::AllPass BiquadFilter::designAllPass() const
{
    constexpr double twoPi = 6.283185307179586;
    const double t = prewarpedTangent (bandwidth, sampleRate);
    const double c = (t - 1.0) / (t + 1.0);
    // For example, a centre at a quarter of the sample rate gives d = 0, and so a1 = 0.
    const double d = -std::cos (twoPi * static_cast<double> (frequency) / static_cast<double> (sampleRate));
    return { c, d };
}

void BiquadFilter::designBandPass()
{
    const auto [c, d] = designAllPass();
    section.b0 = (1.0 + c) / 2.0;
    section.b1 = 0.0;
    // With b1 = 0 and b2 = -b0, the zeros sit at DC and at Nyquist.
    section.b2 = -(1.0 + c) / 2.0;
    section.a1 = (1.0 - c) * d;
    section.a2 = -c;
}

void BiquadFilter::designBandStop()
{
    const auto [c, d] = designAllPass();
    section.b0 = 1.0 - (1.0 + c) / 2.0;
    section.b1 = (1.0 - c) * d;
    // This reduces to (1 - c) / 2, equal to b0.
    section.b2 = (1.0 + c) / 2.0 - c;
    section.a1 = (1.0 - c) * d;
    section.a2 = -c;
}

void BiquadFilter::processBlock (const float* source, float* destination, int count)
{
    for (int i = 0; i < count; ++i)
        destination[i] = section.processSample (source[i]);
}
