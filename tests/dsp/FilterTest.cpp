/*
 * Tests the three filter types. NonlinearTptFilter should give silence at zero resonance and after
 * reset. Each BiquadFilter type should reach its designed steady-state gain, measured with
 * toneAmplitude on the settled half of a probe. The PeakingFilter's bell is checked from its
 * impulse response. High-pass cutoffs are checked across a wide range of sample rates, and each
 * filter must stay finite and bounded when tuned above Nyquist.
 */
#include "processor/dsp/BiquadFilter.h"
#include "processor/dsp/NonlinearTptFilter.h"
#include "processor/dsp/PeakingFilter.h"

#include "DspTestSignals.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace
{
constexpr float hostRate = 44100.0f;
// The amplitude gain of -3 dB.
constexpr double halfPower = 0.7071067811865476;

TEST (NonlinearTptFilter, ZeroResonanceGivesZero)
{
    // Runs at four times the host rate; both the plain and the driven path must give exactly zero.
    NonlinearTptFilter filter (4 * hostRate);
    filter.setParameters (1000.0f, 0.0f, 1.5f);

    for (float x : dsptest::randomSignal (4096, 3))
    {
        ASSERT_EQ (filter.processSample (x), 0.0f);
        ASSERT_EQ (filter.processSampleDriven (x), 0.0f);
    }
}

TEST (NonlinearTptFilter, ResetSilencesUntilRetuned)
{
    NonlinearTptFilter filter (hostRate);
    filter.setParameters (1000.0f, 1.0f, 1.5f);
    // reset follows setParameters, and the next sample must still come out as zero.
    filter.reset();

    EXPECT_EQ (filter.processSample (1.0f), 0.0f);
}

struct BiquadCase
{
    const char* name;
    int type;
    float frequency;
    double probeFrequency;
    double expectedGain;
};

void PrintTo (const BiquadCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class BiquadResponse : public testing::TestWithParam<BiquadCase>
{
};

// Steady-state gain of a probe tone, run through processBlock in place in
// chunks that are not multiples of four.
TEST_P (BiquadResponse, HasTheDesignedSteadyStateGain)
{
    const auto& testCase = GetParam();
    BiquadFilter filter;
    filter.sampleRate = hostRate;
    filter.type = testCase.type;
    filter.frequency = testCase.frequency;
    // A damping of about the square root of 2, with which the low- and high-pass cases expect -3
    // dB at the cutoff.
    filter.damping = 1.4142135f;
    filter.bandwidth = 100.0f;
    filter.updateCoefficients();

    // Two seconds is 88200 samples; the measured second half holds 1000 whole periods of 1000 Hz.
    const std::size_t length = 2 * static_cast<std::size_t> (hostRate);
    // A probe of 0 Hz is a constant 1, which toneAmplitude then reads as the DC level.
    auto signal = testCase.probeFrequency == 0.0 ? std::vector<float> (length, 1.0f)
                                                 : dsptest::sine (length, testCase.probeFrequency, hostRate, 1.0f);

    // Chunks of 37 samples, so the last one is 29 long and no chunk is a multiple of four.
    for (std::size_t start = 0; start < length; start += 37)
    {
        const auto count = static_cast<int> (std::min<std::size_t> (37, length - start));
        filter.processBlock (signal.data() + start, signal.data() + start, count);
    }

    const std::size_t settled = length / 2;
    const double gain = dsptest::toneAmplitude (signal, settled, length - settled, testCase.probeFrequency, hostRate);
    EXPECT_NEAR (gain, testCase.expectedGain, 2e-3);
}

INSTANTIATE_TEST_SUITE_P (
    Types, BiquadResponse,
    testing::Values (BiquadCase { "HighPassRemovesDc", BiquadFilter::highPass, 15.0f, 0.0, 0.0 },
                     BiquadCase { "HighPassIsDown3dBAtCutoff", BiquadFilter::highPass, 1000.0f, 1000.0, halfPower },
                     BiquadCase { "LowPassPassesDc", BiquadFilter::lowPass, 1000.0f, 0.0, 1.0 },
                     BiquadCase { "LowPassIsDown3dBAtCutoff", BiquadFilter::lowPass, 1000.0f, 1000.0, halfPower },
                     BiquadCase { "BandPassPassesItsCentre", BiquadFilter::bandPass, 1000.0f, 1000.0, 1.0 },
                     BiquadCase { "BandPassStopsDc", BiquadFilter::bandPass, 1000.0f, 0.0, 0.0 },
                     BiquadCase { "BandStopRemovesItsCentre", BiquadFilter::bandStop, 1000.0f, 1000.0, 0.0 },
                     BiquadCase { "BandStopPassesDc", BiquadFilter::bandStop, 1000.0f, 0.0, 1.0 }));

class PeakingFilterTest : public testing::Test
{
protected:
    // 176400 Hz.
    static constexpr float oversampledRate = 4 * hostRate;

    void SetUp() override { filter.setSampleRate (oversampledRate); }

    // |H| at `frequency`, from the impulse response.
    double magnitudeAt (double frequency)
    {
        // One DFT bin of the impulse response at `frequency`, which is the filter's response
        // there.
        std::complex<double> sum;

        for (std::size_t i = 0; i < impulseResponse.size(); ++i)
            sum += static_cast<double> (impulseResponse[i])
                   * std::polar (1.0, -2.0 * dsptest::pi * frequency * static_cast<double> (i) / oversampledRate);

        return std::abs (sum);
    }

    void recordImpulseResponse (std::size_t length)
    {
        impulseResponse.clear();

        for (std::size_t i = 0; i < length; ++i)
            impulseResponse.push_back (filter.processSample (i == 0 ? 1.0f : 0.0f));
    }

    PeakingFilter filter;
    std::vector<float> impulseResponse;
};

TEST_F (PeakingFilterTest, ZeroDecibelsPassesTheSignalUnchanged)
{
    filter.setParameters (12000.0f, 0.0f, 0.15f);

    for (float x : dsptest::randomSignal (4096, 4))
        ASSERT_NEAR (filter.processSample (x), x, 1e-5f);
}

TEST_F (PeakingFilterTest, BellCentreLiesNearTwoOverPiOfTheFrequency)
{
    const float frequency = 12000.0f;
    filter.setParameters (frequency, 12.0f, 1.0f);
    EXPECT_FLOAT_EQ (filter.getFrequency(), frequency);
    recordImpulseResponse (4096);

    double peakFrequency = 0.0;
    double peakMagnitude = 0.0;

    for (double probe = 5000.0; probe <= 11000.0; probe += 5.0)
    {
        const double magnitude = magnitudeAt (probe);

        if (magnitude > peakMagnitude)
        {
            peakMagnitude = magnitude;
            peakFrequency = probe;
        }
    }

    // For 12000 Hz the bell is expected near 7639 Hz, within 10 Hz, at a height of 12 dB within
    // 0.05 dB.
    EXPECT_NEAR (peakFrequency, 2.0 * frequency / dsptest::pi, 10.0);
    EXPECT_NEAR (20.0 * std::log10 (peakMagnitude), 12.0, 0.05);
}

struct LowCutoffCase
{
    float frequency;
    float sampleRate;
};

// The output high-passes (15 Hz at the host rate) and the oversampled one (20 Hz at up to eight
// times the host rate) sit so close to z = 1 that rounded coefficients can move their poles
// away from the design, or out of the unit circle.
TEST (BiquadHighPass, KeepsItsLowCutoffAtEveryRate)
{
    const LowCutoffCase cases[] = {
        { 15.0f, 8000.0f },   { 15.0f, 44100.0f },  { 15.0f, 96000.0f },  { 15.0f, 384000.0f },  { 20.0f, 32000.0f },
        { 20.0f, 176400.0f }, { 20.0f, 384000.0f }, { 20.0f, 705600.0f }, { 20.0f, 1536000.0f }, { 20.0f, 3072000.0f },
    };

    for (const auto& testCase : cases)
    {
        BiquadFilter filter;
        filter.sampleRate = testCase.sampleRate;
        filter.type = BiquadFilter::highPass;
        filter.frequency = testCase.frequency;
        filter.damping = 1.4142135f;
        filter.updateCoefficients();

        // Two seconds, whole periods of 15 and 20 Hz; the second one has settled.
        const auto length = static_cast<std::size_t> (2.0f * testCase.sampleRate);
        auto signal = dsptest::sine (length, testCase.frequency, testCase.sampleRate, 1.0f);
        filter.processBlock (signal.data(), signal.data(), static_cast<int> (length));

        const double gain = dsptest::toneAmplitude (signal, length / 2, length / 2, testCase.frequency,
                                                    testCase.sampleRate);
        // halfPower: each cutoff must still be down 3 dB.
        EXPECT_NEAR (gain, halfPower, 2e-3) << testCase.frequency << " Hz at " << testCase.sampleRate << " Hz";
    }
}

struct OverNyquistCase
{
    const char* name;
    std::function<float (float)> filterAt32kHz;
};

// 8 kHz oversampled by 4 runs at 32 kHz, below the cutoffs the chain tunes to by default
// (22050 Hz) and the highest boost frequency of 12 kHz prewarped over half the rate.
TEST (FiltersTunedPastNyquist, StayFiniteAndBounded)
{
    // Nyquist here is 16000 Hz, below the 22050 Hz cutoffs and the 26000 Hz boost.
    constexpr float rate = 32000.0f;
    NonlinearTptFilter driveFilter (rate);
    NonlinearTptFilter drivenFilter (rate);
    BiquadFilter lowPass;
    lowPass.sampleRate = rate;
    lowPass.type = BiquadFilter::lowPass;
    lowPass.frequency = 22050.0f;
    lowPass.updateCoefficients();
    PeakingFilter boost;
    boost.setSampleRate (rate);

    const OverNyquistCase cases[] = {
        { "resonant filter", [&] (float x) { return driveFilter.processSample (x); } },
        { "driven resonant filter", [&] (float x) { return drivenFilter.processSampleDriven (x); } },
        { "low-pass", [&] (float x) { return lowPass.processSample (x); } },
        { "boost", [&] (float x) { return boost.processSample (x); } },
    };

    for (const auto& testCase : cases)
    {
        // Parameters are set again before each case, though each case runs only the one filter in
        // its lambda.
        driveFilter.setParameters (22050.0f, 1.9f, 1.5f);
        drivenFilter.setParameters (22050.0f, 0.95f, 4.0f);
        boost.setParameters (26000.0f, 24.0f, 0.15f);

        float largest = 0.0f;
        for (float x : dsptest::randomSignal (static_cast<std::size_t> (rate), 5))
        {
            const float y = testCase.filterAt32kHz (x);
            // A non-finite output counts as infinitely large, so it fails the bound below.
            largest = std::max (largest, std::isfinite (y) ? std::abs (y) : HUGE_VALF);
        }
        EXPECT_LT (largest, 40.0f) << testCase.name;
    }
}
} // namespace
