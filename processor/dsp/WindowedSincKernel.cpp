/*
 * Builds a kernel of length samples: a sinc centred on length / 2 with a zero crossing every
 * length / taps samples, shaped by a four-term Blackman-Harris window.
 */
#include "processor/dsp/WindowedSincKernel.h"

#include <cmath>

namespace
{
constexpr double pi = 3.141592653589793;

float sinc (int index, float halfLength, float samplesPerCrossing)
{
    const float offset = static_cast<float> (index) - halfLength;
    const auto x = static_cast<float> (static_cast<double> (offset) * pi / static_cast<double> (samplesPerCrossing));
    return std::sin (x) / x;
}

double cosineTerm (double multipleOfPi, int index, int length)
{
    // The cosines run over index / (length - 1), from 0 at the first tap to 1 at the last, so both
    // ends get the same window weight.
    return std::cos (multipleOfPi * pi * index / (length - 1));
}

float blackmanHarris (int index, int length)
{
    return static_cast<float> (static_cast<double> (0.35875f)
                               - static_cast<double> (0.48829f) * cosineTerm (2.0, index, length)
                               + static_cast<double> (0.14128f) * cosineTerm (4.0, index, length)
                               - static_cast<double> (0.01168f) * cosineTerm (6.0, index, length));
}
} // namespace

std::unique_ptr<float[]> designWindowedSincKernel (int length, int taps)
{
    auto kernel = std::make_unique<float[]> (static_cast<std::size_t> (length));
    const float halfLength = static_cast<float> (length) / 2.0f;
    // For example, length 64 and taps 8 give 8 samples per crossing, so the sinc is zero at 24 and
    // 40 around the centre at 32.
    const float samplesPerCrossing = static_cast<float> (length) / static_cast<float> (taps);

    for (int i = 0; i < length; ++i)
        kernel[static_cast<std::size_t> (i)] = sinc (i, halfLength, samplesPerCrossing);

    // The centre tap of an even length would be 0/0.
    kernel[static_cast<std::size_t> (length / 2)] = 1.0f;

    for (int i = 0; i < length; ++i)
        kernel[static_cast<std::size_t> (i)] *= blackmanHarris (i, length);

    return kernel;
}
