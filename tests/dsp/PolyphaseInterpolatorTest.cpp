/*
 * Tests PolyphaseInterpolator at 9 taps per phase and 32-sample blocks. After prepare, each
 * process call turns a block of inputs into block × factor outputs. The tests check its impulse
 * response against getKernel and getGain, the silence of its first call, and what prepare keeps
 * for a factor and tap count it has no kernel for. The last test covers the designed windowed-sinc
 * mode.
 */
#include "processor/dsp/PolyphaseInterpolator.h"

#include "processor/dsp/WindowedSincKernel.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
constexpr int taps = 9;
constexpr int blockSize = 32;

struct ImpulseCase
{
    int factor;
    int position;
};

void PrintTo (const ImpulseCase& testCase, std::ostream* stream)
{
    *stream << "Factor" << testCase.factor << "At" << testCase.position;
}

class InterpolatorImpulse : public testing::TestWithParam<ImpulseCase>
{
};

// From output (p + 1) L on, 10 * gain * the kernel reversed; zero everywhere else.
TEST_P (InterpolatorImpulse, GivesTheScaledReversedKernel)
{
    const auto [factor, position] = GetParam();
    PolyphaseInterpolator interpolator;
    interpolator.prepare (factor, taps, blockSize);

    std::vector<float> input (blockSize, 0.0f);
    // Three blocks: a silent one, one holding the impulse, and a silent one that catches a tail
    // running past the second block.
    std::vector<float> output (3 * blockSize * factor);
    interpolator.process (input.data(), output.data());
    input[static_cast<std::size_t> (position)] = 1.0f;
    interpolator.process (input.data(), output.data() + blockSize * factor);
    input[static_cast<std::size_t> (position)] = 0.0f;
    interpolator.process (input.data(), output.data() + 2 * blockSize * factor);

    const int responseLength = taps * factor;
    // Worked: at 4x and position 3 the response starts at 128 + 16 = 144 and covers outputs 144 to
    // 179. At 8x and position 30 it starts at 256 + 248 = 504 and runs into the third block. At 4x
    // and position 31 it starts at 256, exactly at the third block.
    const int responseStart = blockSize * factor + (position + 1) * factor;

    for (int i = 0; i < static_cast<int> (output.size()); ++i)
    {
        // The first output of the response takes the kernel's last tap, and each later output
        // takes the tap before.
        const int tap = responseLength - 1 - (i - responseStart);
        const bool inResponse = i >= responseStart && i < responseStart + responseLength;
        const float expected = inResponse ? interpolator.getKernel()[tap] * 10.0f * interpolator.getGain() : 0.0f;
        ASSERT_FLOAT_EQ (output[static_cast<std::size_t> (i)], expected) << "output " << i;
    }
}

INSTANTIATE_TEST_SUITE_P (Positions, InterpolatorImpulse,
                          testing::Values (ImpulseCase { 4, 3 }, ImpulseCase { 8, 3 }, ImpulseCase { 8, 0 },
                                           ImpulseCase { 8, 30 }, ImpulseCase { 4, 31 }));

class InterpolatorFirstCall : public testing::TestWithParam<int>
{
};

TEST_P (InterpolatorFirstCall, SkipsTheFirstGroupsAfterPrepare)
{
    const int factor = GetParam();
    PolyphaseInterpolator interpolator;
    interpolator.prepare (factor, taps, blockSize);
    const std::vector<float> ones (blockSize, 1.0f);
    std::vector<float> output (blockSize * factor);

    interpolator.process (ones.data(), output.data());

    // Worked: 9 − 4 = 5 input groups, so 20 outputs at 4x and 40 at 8x stay zero.
    const int silent = (taps - taps / 2) * factor;

    for (int i = 0; i < silent; ++i)
        ASSERT_EQ (output[static_cast<std::size_t> (i)], 0.0f) << "output " << i;

    // The next output must be nonzero, so the silence is a skipped delay and not a dead output.
    EXPECT_NE (output[static_cast<std::size_t> (silent)], 0.0f);
}

INSTANTIATE_TEST_SUITE_P (Factors, InterpolatorFirstCall, testing::Values (4, 8));

TEST (PolyphaseInterpolator, PairOutsideTheTableKeepsKernelLengthAndGain)
{
    PolyphaseInterpolator interpolator;
    interpolator.prepare (4, taps, blockSize);
    const float* kernel = interpolator.getKernel();
    const float gain = interpolator.getGain();

    // A factor of 8 with 7 taps is outside the table: the kernel pointer, its length of 37 and the
    // gain all stay as the 4x, 9-tap preparation left them.
    interpolator.prepare (8, 7, blockSize);

    EXPECT_EQ (interpolator.getKernel(), kernel);
    EXPECT_EQ (interpolator.getKernelLength(), 37);
    EXPECT_EQ (interpolator.getGain(), gain);
}

TEST (PolyphaseInterpolator, DesignedModeUsesAWindowedSincAndKeepsTheGain)
{
    PolyphaseInterpolator interpolator;
    interpolator.prepare (8, taps, blockSize);
    const float gain = interpolator.getGain();
    interpolator.setUseFixedKernels (false);
    // The mode switch is followed by updateKernel, which rebuilds the kernel.
    interpolator.updateKernel();

    // A designed 8x kernel has 73 taps, checked value for value against designWindowedSincKernel
    // (73, taps).
    ASSERT_EQ (interpolator.getKernelLength(), 73);
    const auto designed = designWindowedSincKernel (73, taps);

    for (int i = 0; i < 73; ++i)
        EXPECT_EQ (interpolator.getKernel()[i], designed[static_cast<std::size_t> (i)]) << "tap " << i;

    // The gain is left as prepare set it.
    EXPECT_EQ (interpolator.getGain(), gain);
}
} // namespace
