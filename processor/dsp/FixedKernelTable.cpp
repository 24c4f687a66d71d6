#include "processor/dsp/FixedKernelTable.h"

#include "processor/dsp/OversamplingKernel.h"

#include <array>
#include <cstddef>

namespace
{
// The kernels are symmetric: given up to the centre tap, mirrored above it.
template <std::size_t HalfLength>
constexpr std::array<float, 2 * HalfLength - 1> mirrored (const std::array<float, HalfLength>& half)
{
    std::array<float, 2 * HalfLength - 1> kernel {};

    for (std::size_t i = 0; i < HalfLength; ++i)
    {
        kernel[i] = half[i];
        kernel[kernel.size() - 1 - i] = half[i];
    }

    return kernel;
}

constexpr auto kernel4x9 = mirrored<19> ({
    -0.0113135073f, -0.0152656659f, -0.0138261626f, -0.0060870978f, 0.00613897294f, 0.0185257867f,  0.0256195627f,
    0.0230123904f,  0.00951045565f, -0.0116121462f, -0.0329351313f, -0.0449013785f, -0.0389705189f, -0.010866493f,
    0.0372749306f,  0.0967491269f,  0.154343322f,   0.196053118f,   0.211271465f,
});

constexpr auto kernel8x9 = mirrored<37> ({
    -0.00106966577f, -0.00125177216f, -0.00121137965f, -0.000869622105f, -0.000171743653f, 0.000899587234f,
    0.00231367047f,  0.00398574909f,  0.0057770987f,   0.00750217633f,   0.00894299801f,   0.00987002067f,
    0.0100679267f,   0.00936387852f,  0.00765526714f,  0.00493365433f,   0.00130172167f,   -0.0030195408f,
    -0.0076953182f,  -0.0122939507f,  -0.0163159259f,  -0.0192330536f,   -0.0205347519f,   -0.0197773501f,
    -0.0166317392f,  -0.0109244669f,  -0.00266779261f, 0.00792497303f,   0.0204412416f,    0.0342888311f,
    0.0487326421f,   0.0629456937f,   0.0760703385f,   0.0872844532f,    0.0958666727f,    0.101254739f,
    0.10309156f,
});

static_assert (kernel4x9.size() <= OversamplingKernel::maxLength && kernel8x9.size() <= OversamplingKernel::maxLength,
               "the oversampling filters are sized for the kernels of the table");

// The 8x gains are chosen so that switching between 4x and 8x changes aliasing,
// not level: at 8x the interpolator's mean per-phase DC gain (about 1.2194) and
// the decimator's DC gain (about 0.5673) equal those at 4x. Each is the 4x gain
// times the ratio of the kernels' tap sums, the interpolator's taken over the
// taps it uses (all but the last) and per phase, i.e. divided by the factor.
const std::array<FixedKernel, 2> table { {
    { 8, 9, static_cast<int> (kernel8x9.size()), kernel8x9.data(), 0.927624404f, 0.539946318f },
    { 4, 9, static_cast<int> (kernel4x9.size()), kernel4x9.data(), 0.49496302f, 0.58230942f },
} };
} // namespace

const FixedKernel* findFixedKernel (int factor, int tapsPerPhase)
{
    for (const auto& row : table)
        if (row.factor == factor && row.tapsPerPhase == tapsPerPhase)
            return &row;

    return nullptr;
}
