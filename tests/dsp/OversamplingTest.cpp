#include "processor/dsp/FirDecimator.h"
#include "processor/dsp/PolyphaseInterpolator.h"

#include "DspTestSignals.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int taps = 9;
constexpr int blockSize = 32;
constexpr double hostRate = 44100.0;

struct OversamplingFilters
{
    explicit OversamplingFilters (int newFactor)
        : factor (newFactor)
    {
        interpolator.prepare (factor, taps, blockSize);
        decimator.prepare (factor, taps, blockSize);
    }

    int factor;
    PolyphaseInterpolator interpolator;
    FirDecimator decimator;
};

// Up and down again in full sub-blocks; the length is a whole number of them.
std::vector<float> roundTrip (int factor, const std::vector<float>& input)
{
    OversamplingFilters filters (factor);
    std::vector<float> oversampled (static_cast<std::size_t> (blockSize * factor));
    std::vector<float> output (input.size());

    for (std::size_t start = 0; start < input.size(); start += blockSize)
    {
        filters.interpolator.process (input.data() + start, oversampled.data());
        filters.decimator.decimate (oversampled.data(), output.data() + start);
    }

    return output;
}

// Over the last 50 periods of 100 Hz.
double levelDbAt100Hz (const std::vector<float>& output)
{
    const std::size_t measured = 50 * 441;
    return 20.0 * std::log10 (dsptest::toneAmplitude (output, output.size() - measured, measured, 100.0, hostRate));
}

// Switching the quality must change aliasing, not level.
TEST (Oversampling, FourTimesAndEightTimesGiveTheSameLevel)
{
    const std::size_t length = 1379 * blockSize;
    const auto input = dsptest::sine (length, 100.0, hostRate, 0.5f);

    EXPECT_NEAR (levelDbAt100Hz (roundTrip (4, input)), levelDbAt100Hz (roundTrip (8, input)), 0.05);
}

// The phase of the tone at `frequency` in signal[start ... start + count - 1], in radians,
// as sin (2 pi f i / rate + phase); count should span whole periods.
double tonePhase (const std::vector<float>& signal, std::size_t start, std::size_t count, double frequency)
{
    double sineSum = 0.0;
    double cosineSum = 0.0;

    for (std::size_t i = start; i < start + count; ++i)
    {
        const double angle = 2.0 * dsptest::pi * frequency * static_cast<double> (i) / hostRate;
        sineSum += signal[i] * std::sin (angle);
        cosineSum += signal[i] * std::cos (angle);
    }

    return std::atan2 (cosineSum, sineSum);
}

// The plug-in reports the delay the two filters give together, so it must be the one a tone
// really goes through, to a fraction of a sample.
TEST (Oversampling, ReportedDelaysAddUpToTheDelayOfATone)
{
    constexpr double frequency = 441.0; // 100 samples per period
    const std::size_t length = 400 * blockSize;
    const std::size_t measured = 50 * 100;
    const auto input = dsptest::sine (length, frequency, hostRate, 0.5f);

    for (const int factor : { 4, 8 })
    {
        const OversamplingFilters filters (factor);
        const double reported = (filters.interpolator.getDelay() + filters.decimator.getDelay()) / factor;

        const auto output = roundTrip (factor, input);
        const double lag = tonePhase (input, length - measured, measured, frequency)
                           - tonePhase (output, length - measured, measured, frequency);
        const double measuredDelay = lag * hostRate / (2.0 * dsptest::pi * frequency);

        EXPECT_NEAR (measuredDelay, reported, 0.005) << "factor " << factor;
    }
}

class OversamplingDcGain : public testing::TestWithParam<int>
{
};

// The mean per-phase DC gain of the interpolator and the DC gain of the decimator
// each match their 4x values, not just their product.
TEST_P (OversamplingDcGain, EachFilterMatchesFourTimes)
{
    auto dcGains = [] (int factor)
    {
        OversamplingFilters filters (factor);
        const std::vector<float> ones (blockSize, 1.0f);
        const std::vector<float> oversampledOnes (static_cast<std::size_t> (blockSize * factor), 1.0f);
        std::vector<float> oversampled (oversampledOnes.size());
        std::vector<float> decimated (blockSize);

        for (int block = 0; block < 4; ++block)
        {
            filters.interpolator.process (ones.data(), oversampled.data());
            filters.decimator.decimate (oversampledOnes.data(), decimated.data());
        }

        double sum = 0.0;
        for (float sample : oversampled)
            sum += sample;

        return std::pair { sum / static_cast<double> (oversampled.size()), static_cast<double> (decimated.back()) };
    };

    const auto [interpolatorGain, decimatorGain] = dcGains (GetParam());
    const auto [fourTimesInterpolatorGain, fourTimesDecimatorGain] = dcGains (4);
    EXPECT_NEAR (interpolatorGain, fourTimesInterpolatorGain, 1e-5);
    EXPECT_NEAR (decimatorGain, fourTimesDecimatorGain, 1e-5);
}

INSTANTIATE_TEST_SUITE_P (EightTimes, OversamplingDcGain, testing::Values (8));

struct StreamingCase
{
    int factor;
    int maxCallLength;
    std::uint32_t seed;
};

void PrintTo (const StreamingCase& testCase, std::ostream* stream)
{
    *stream << "Factor" << testCase.factor << "UpTo" << testCase.maxCallLength << "Seed" << testCase.seed;
}

class StreamingWithShorterCalls : public testing::TestWithParam<StreamingCase>
{
};

// Calls of any length from 1 to the sub-block give the stream of full sub-blocks.
TEST_P (StreamingWithShorterCalls, GivesTheSameOutputAsFullSubBlocks)
{
    const auto [factor, maxCallLength, seed] = GetParam();
    const std::size_t length = 40 * blockSize;
    const auto input = dsptest::randomSignal (length, seed);
    const auto oversampledLength = length * static_cast<std::size_t> (factor);

    OversamplingFilters reference (factor);
    std::vector<float> referenceUp (oversampledLength);
    std::vector<float> referenceDown (length);

    for (std::size_t start = 0; start < length; start += blockSize)
    {
        float* up = referenceUp.data() + start * static_cast<std::size_t> (factor);
        reference.interpolator.process (input.data() + start, up);
        reference.decimator.decimate (up, referenceDown.data() + start);
    }

    OversamplingFilters streamed (factor);
    std::vector<float> streamedUp (oversampledLength);
    std::vector<float> streamedDown (length);
    std::mt19937 generator (seed);
    std::uniform_int_distribution<int> callLengths (1, maxCallLength);

    for (std::size_t start = 0; start < length;)
    {
        const auto count = std::min<std::size_t> (static_cast<std::size_t> (callLengths (generator)), length - start);
        float* up = streamedUp.data() + start * static_cast<std::size_t> (factor);
        streamed.interpolator.process (input.data() + start, up, static_cast<int> (count));
        streamed.decimator.decimate (up, streamedDown.data() + start, static_cast<int> (count));
        start += count;
    }

    for (std::size_t i = 0; i < oversampledLength; ++i)
        ASSERT_FLOAT_EQ (streamedUp[i], referenceUp[i]) << "oversampled " << i;

    for (std::size_t i = 0; i < length; ++i)
        ASSERT_NEAR (streamedDown[i], referenceDown[i], 1e-5f) << "decimated " << i;
}

INSTANTIATE_TEST_SUITE_P (CallLengths, StreamingWithShorterCalls,
                          testing::Values (StreamingCase { 4, 1, 1 }, StreamingCase { 8, 1, 2 },
                                           StreamingCase { 4, 32, 3 }, StreamingCase { 8, 32, 4 },
                                           StreamingCase { 8, 7, 5 }, StreamingCase { 8, 3, 6 }));

// Runs prepare with the request, then selects its kernel in the fixed or the designed mode.
template <typename Filter>
void requestKernel (Filter& filter, int factor, int tapsPerPhase, int requestedBlockSize, bool designed)
{
    filter.prepare (factor, tapsPerPhase, requestedBlockSize);
    filter.setUseFixedKernels (! designed);
    filter.updateKernel();
}

struct OversizedRequest
{
    bool decimator;
    int factor, tapsPerPhase, blockSize;
    bool designedKernel;
};

void PrintTo (const OversizedRequest& request, std::ostream* stream)
{
    *stream << (request.decimator ? "Decimator" : "Interpolator") << request.factor << "x" << request.tapsPerPhase
            << "TapsBlock" << request.blockSize << (request.designedKernel ? "Designed" : "Fixed");
}

class OversamplingCapacity : public testing::TestWithParam<OversizedRequest>
{
};

// The filters are sized for the chain's 32-sample sub-blocks at up to 8x and 9 taps per
// phase: a larger request stops the program where it is made, before anything is written
// past their buffers. The largest request the chain makes is the 8x of the other tests.
TEST_P (OversamplingCapacity, RefusesMoreThanTheChainCanAsk)
{
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    const auto request = GetParam();
    OversamplingFilters filters (8);

    if (request.decimator)
        EXPECT_DEATH (requestKernel (filters.decimator, request.factor, request.tapsPerPhase, request.blockSize,
                                     request.designedKernel),
                      "exceeds the capacity");
    else
        EXPECT_DEATH (requestKernel (filters.interpolator, request.factor, request.tapsPerPhase, request.blockSize,
                                     request.designedKernel),
                      "exceeds the capacity");
}

INSTANTIATE_TEST_SUITE_P (Requests, OversamplingCapacity,
                          testing::Values (OversizedRequest { true, 8, taps, blockSize + 1, false },
                                           OversizedRequest { true, 16, taps, blockSize, false },
                                           OversizedRequest { true, 8, taps + 1, blockSize, true },
                                           OversizedRequest { false, 8, taps, blockSize + 1, false },
                                           OversizedRequest { false, 8, taps + 1, blockSize, false },
                                           OversizedRequest { false, 16, taps, blockSize, true }));
} // namespace
