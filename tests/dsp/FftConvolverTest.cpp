/*
 * Checks FftConvolver::convolve against a direct convolution in double precision. convolve takes
 * the signal, the output, the kernel, the kernel length and the signal length, and writes n + m -
 * 1 samples. One convolver serves several sizes in sequence, and impulses must pass the other
 * input through. A size past the transform capacity must stop the program. Construction and
 * destruction each print a trace line.
 */
#include "processor/dsp/FftConvolver.h"

#include "DspTestSignals.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::vector<double> directConvolution (const std::vector<float>& signal, const std::vector<float>& kernel)
{
    // The full linear convolution, n + m - 1 samples long, summed in double as the reference.
    std::vector<double> result (signal.size() + kernel.size() - 1, 0.0);

    for (std::size_t i = 0; i < signal.size(); ++i)
        for (std::size_t j = 0; j < kernel.size(); ++j)
            result[i + j] += static_cast<double> (signal[i]) * static_cast<double> (kernel[j]);

    return result;
}

struct ConvolutionCase
{
    int signalLength;
    int kernelLength;
};

// One convolver for every case, in this order, so kernels also get shorter
// between calls without a resize.
const ConvolutionCase cases[] = {
    { 256, 73 }, // the 8x sub-block
    { 128, 37 }, // the 4x sub-block
    { 200, 57 }, // n + m - 1 = 256 is itself a power of two
    { 1, 1 },    { 5, 3 }, { 3, 9 }, { 1000, 1 }, { 8, 73 },
};

TEST (FftConvolver, MatchesDirectConvolution)
{
    // Built for a signal of up to 1000 samples and a kernel of up to 73, then reused for every
    // case.
    FftConvolver convolver (1000, 73);
    // The seed is incremented before each draw, so the signal and kernel of a case, and each case,
    // differ.
    std::uint32_t seed = 10;

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE ("n = " + std::to_string (testCase.signalLength)
                      + ", m = " + std::to_string (testCase.kernelLength));
        const auto signal = dsptest::randomSignal (static_cast<std::size_t> (testCase.signalLength), ++seed);
        const auto kernel = dsptest::randomSignal (static_cast<std::size_t> (testCase.kernelLength), ++seed);
        const auto expected = directConvolution (signal, kernel);
        // One extra sample filled with a sentinel catches any write past n + m - 1.
        std::vector<float> out (expected.size() + 1, 12345.0f);

        convolver.convolve (signal.data(), out.data(), kernel.data(), testCase.kernelLength, testCase.signalLength);

        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_NEAR (out[i], expected[i], 2e-5) << "sample " << i;

        EXPECT_EQ (out.back(), 12345.0f) << "wrote past n + m - 1 samples";
    }
}

TEST (FftConvolver, UnitImpulsesReturnTheOtherInput)
{
    FftConvolver convolver (256, 73);
    const auto kernel = dsptest::randomSignal (73, 1);
    const auto signal = dsptest::randomSignal (256, 2);
    std::vector<float> signalImpulse (256, 0.0f);
    std::vector<float> kernelImpulse (73, 0.0f);
    signalImpulse[0] = kernelImpulse[0] = 1.0f;
    // 256 + 73 - 1 = 328 samples.
    std::vector<float> out (328);

    convolver.convolve (signalImpulse.data(), out.data(), kernel.data(), 73, 256);

    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR (out[i], i < kernel.size() ? kernel[i] : 0.0f, 1e-6f) << "sample " << i;

    convolver.convolve (signal.data(), out.data(), kernelImpulse.data(), 73, 256);

    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR (out[i], i < signal.size() ? signal[i] : 0.0f, 1e-6f) << "sample " << i;
}

// Made for the 8x sub-block, the convolver's transforms are 512 points long: whatever fits
// them works, a convolution that needs more stops the program before it writes past them.
TEST (FftConvolver, ConvolvesUpToTheTransformLengthItWasMadeFor)
{
    // The threadsafe style re-runs the test binary for each death test's child process.
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    FftConvolver convolver (256, 73);
    const auto kernel = dsptest::randomSignal (73, 3);
    const auto signal = dsptest::randomSignal (440, 4);
    std::vector<float> out (signal.size() + kernel.size() - 1);

    // 439 + 73 - 1 = 511 fits the 512-point transforms; one more signal sample needs 512 and must
    // die.
    convolver.convolve (signal.data(), out.data(), kernel.data(), 73, 439);
    const auto expected = directConvolution ({ signal.begin(), signal.end() - 1 }, kernel);
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_NEAR (out[i], expected[i], 2e-5) << "sample " << i;

    EXPECT_DEATH (convolver.convolve (signal.data(), out.data(), kernel.data(), 73, 440), "exceeds the capacity");
    EXPECT_DEATH (convolver.resize (440, 73), "exceeds the capacity");
}

TEST (FftConvolver, TracesTheWrappersLifetime)
{
    testing::internal::CaptureStdout();
    {
        FftConvolver convolver (32768, 73);
    }
    // Exactly one construction line and then one destruction line.
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "ZorFFTIPP::ZorFFTIPP()\nZorFFTIPP::~ZorFFTIPP()\n");
}
} // namespace
