/*
 * Tests FirDecimator, prepared with a factor, a tap count and an output block size. Each decimate
 * call reads blockSize * factor samples and writes blockSize outputs. Filter output that runs past
 * the end of a sub-block is carried into the next call. The first test follows one impulse through
 * three calls. The second compares twelve sub-blocks with direct filtering of the whole stream,
 * for factors 4 and 8.
 */
#include "processor/dsp/FirDecimator.h"

#include "DspTestSignals.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
constexpr int taps = 9;
constexpr int blockSize = 32;

TEST (FirDecimator, CarriesASubBlocksTailIntoTheNext)
{
    constexpr int factor = 8;
    // 32 * 8 = 256 oversampled samples per call.
    constexpr int inputLength = blockSize * factor;
    FirDecimator decimator;
    decimator.prepare (factor, taps, blockSize);

    // An impulse on the last oversampled sample: its response lies wholly in the tail.
    std::vector<float> oversampled (inputLength, 0.0f);
    oversampled.back() = 1.0f;
    std::vector<float> out (blockSize);

    // The impulse at index 255 reaches no output kept in this sub-block, so every output is zero.
    decimator.decimate (oversampled.data(), out.data());
    for (float sample : out)
        ASSERT_NEAR (sample, 0.0f, 1e-7f);

    oversampled.back() = 0.0f;
    decimator.decimate (oversampled.data(), out.data());
    const float* kernel = decimator.getKernel();

    for (int k = 0; k < blockSize; ++k)
    {
        // Output k keeps tail sample kL, which is kernel tap kL + 1.
        const int tap = k * factor + 1;
        // Taps past the kernel's end contribute nothing.
        const float expected = tap < decimator.getKernelLength() ? kernel[tap] * decimator.getGain() : 0.0f;
        ASSERT_NEAR (out[static_cast<std::size_t> (k)], expected, 1e-7f) << "output " << k;
    }

    // Input all zero again: the carried tail must be spent, not added a second time.
    decimator.decimate (oversampled.data(), out.data());
    for (float sample : out)
        ASSERT_NEAR (sample, 0.0f, 1e-7f) << "the tail was carried twice";
}

class DecimatorStream : public testing::TestWithParam<int>
{
};

// Over many sub-blocks, the output is every L-th sample of the stream's
// convolution with the kernel, times the gain.
TEST_P (DecimatorStream, MatchesDirectFilteringOfTheWholeStream)
{
    const int factor = GetParam();
    const int inputLength = blockSize * factor;
    const int blocks = 12;
    FirDecimator decimator;
    decimator.prepare (factor, taps, blockSize);
    const auto stream = dsptest::randomSignal (static_cast<std::size_t> (blocks * inputLength), 7);
    std::vector<float> out (static_cast<std::size_t> (blocks * blockSize));

    // Each call gets the next slice of the stream, so any state kept between calls is tested
    // across eleven block boundaries.
    for (int b = 0; b < blocks; ++b)
        decimator.decimate (stream.data() + b * inputLength, out.data() + b * blockSize);

    const float* kernel = decimator.getKernel();

    for (int k = 0; k < blocks * blockSize; ++k)
    {
        double expected = 0.0;

        // Output k lines up with stream sample k * factor; the bound i <= k * factor treats the
        // stream as preceded by zeros.
        for (int i = 0; i < decimator.getKernelLength() && i <= k * factor; ++i)
            expected += static_cast<double> (stream[static_cast<std::size_t> (k * factor - i)]) * kernel[i];

        ASSERT_NEAR (out[static_cast<std::size_t> (k)], expected * decimator.getGain(), 2e-6) << "output " << k;
    }
}

INSTANTIATE_TEST_SUITE_P (Factors, DecimatorStream, testing::Values (4, 8));
} // namespace
