/*
 * Tests a per-sample transient detector whose output is a gain that getLastGainDb also reports,
 * mixed from a punch term and a body term by setWeights. The fixture sets the sample rate before
 * each test. run() feeds a constant level and collects every output, and the detector keeps its
 * state between calls, so one run primes the envelopes and the next run observes the response. The
 * last test feeds processSideBySide with two channels in blocks of 32 and compares it, byte for
 * byte, with lone detectors fed one sample at a time.
 */
#include "processor/dsp/TransientDetector.h"

#include "DspTestSignals.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace
{
constexpr float sampleRate = 44100.0f;
constexpr int oneSecond = 44100;

class TransientDetectorTest : public testing::Test
{
protected:
    void SetUp() override { detector.setSampleRate (sampleRate); }

    // Returns the gain for each of count samples of the same level, in order; consecutive calls
    // form one continuous signal because the detector is never reset here.
    std::vector<float> run (float level, int count)
    {
        std::vector<float> gains;

        for (int i = 0; i < count; ++i)
            gains.push_back (detector.processSample (level));

        return gains;
    }

    TransientDetector detector;
};

TEST_F (TransientDetectorTest, ZeroWeightsGiveExactlyZero)
{
    // ASSERT_EQ rather than a tolerance: with both weights zero no residue of either term may leak
    // into the output for any input.
    detector.setWeights (0.0f, 0.0f);

    for (float x : dsptest::randomSignal (oneSecond, 1))
        ASSERT_EQ (detector.processSample (x), 0.0f);
}

TEST_F (TransientDetectorTest, PunchRisesAtAnOnsetAndFallsBack)
{
    detector.setWeights (1.0f, 0.0f);
    // A thousand silent samples settle the detector before the step to 0.5, so the onset is the
    // only event it sees.
    run (0.0f, 1000);
    const auto gains = run (0.5f, 2 * oneSecond);

    const auto peak = std::max_element (gains.begin(), gains.end());
    // The punch term alone must peak above 3, never go negative, and after two seconds at a steady
    // level fall below 5 % of that peak.
    EXPECT_GT (*peak, 3.0f);
    EXPECT_TRUE (std::all_of (gains.begin(), gains.end(), [] (float g) { return g >= 0.0f; }));
    EXPECT_LT (gains.back(), 0.05f * *peak);
    EXPECT_FLOAT_EQ (detector.getLastGainDb(), gains.back());
}

class BodyAfterLoudPassage : public TransientDetectorTest,
                             public testing::WithParamInterface<float>
{
};

TEST_P (BodyAfterLoudPassage, TakesTheSignOfTheBodyWeight)
{
    // Instantiated below with +1 and -1, so both signs of the body weight are checked.
    const float bodyWeight = GetParam();
    detector.setWeights (0.0f, bodyWeight);
    run (0.5f, oneSecond);
    // A tenth of a second is 4410 samples of silence after a loud second; the first ten are
    // exempt, and every later gain must have the body weight's sign, so gains[i] * bodyWeight > 0.
    const auto gains = run (0.0f, oneSecond / 10);

    for (std::size_t i = 10; i < gains.size(); ++i)
        ASSERT_GT (gains[i] * bodyWeight, 0.0f) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P (BothSigns, BodyAfterLoudPassage, testing::Values (1.0f, -1.0f));

TEST_F (TransientDetectorTest, CharacterZeroConvergesToZero)
{
    detector.setWeights (1.0f, 1.0f);
    // Character 0 must pull the output to within 1e-3 of zero after two seconds of noise, even
    // with both weights at 1.
    detector.setCharacter (0.0f);
    const auto noise = dsptest::randomSignal (2 * oneSecond, 2);
    float gain = 0.0f;

    for (float x : noise)
        gain = detector.processSample (x);

    EXPECT_NEAR (gain, 0.0f, 1e-3f);
}

TEST_F (TransientDetectorTest, SampleRateChangeClearsTheEnvelopes)
{
    detector.setWeights (1.0f, 1.0f);
    run (0.5f, oneSecond);
    // Setting the same rate again still clears the envelopes, so after a loud second the first
    // silent sample gives exactly 0.
    detector.setSampleRate (sampleRate);

    EXPECT_EQ (detector.processSample (0.0f), 0.0f);
}

TEST (TransientDetectorSideBySide, EachLaneGivesItsDetectorsSamplesBitForBit)
{
    // Bursts and silence, so both envelopes lead in turn and decay towards their floor.
    const auto bursts = [] (std::uint32_t seed)
    {
        // Each seed's noise is gated in blocks of 700: even blocks are scaled by 0.8 and odd ones
        // zeroed; e.g. sample 750 gives 750 / 700 = 1, which is odd, so it is silenced.
        auto signal = dsptest::randomSignal (4096, seed);
        for (std::size_t i = 0; i < signal.size(); ++i)
            signal[i] *= (i / 700) % 2 == 0 ? 0.8f : 0.0f;
        return signal;
    };
    struct DetectorCase
    {
        float punch, body, character;
    };
    // Plain levels, a Character that takes powers, a weight at zero, and two channels weighed
    // apart (the chain weighs both alike; each detector keeps its own).
    const DetectorCase cases[][2] = { { { 1.0f, -0.6f, 1.0f }, { 1.0f, -0.6f, 1.0f } },
                                      { { 0.4f, 0.9f, 2.3f }, { 0.4f, 0.9f, 2.3f } },
                                      { { 0.0f, 0.7f, 1.0f }, { 0.0f, 0.7f, 1.0f } },
                                      { { 0.0f, 0.0f, 1.0f }, { -1.0f, 0.3f, 0.5f } } };

    for (const auto& pair : cases)
    {
        TransientDetector left, right, leftAlone, rightAlone;
        const auto configure = [] (TransientDetector& detector, const DetectorCase& settings, float speed)
        {
            detector.setSampleRate (sampleRate);
            // All four times scale with speed; at speed 0.2 they are 0.201 * 0.105 ≈ 0.0211, 0.201
            // * 3.75 ≈ 0.754, 0.3 * 0.05 = 0.015 and 0.3 * 2.5 = 0.75. The two lanes use different
            // speeds, so their times differ.
            detector.setTimes ((speed + 0.001f) * 0.105f, (speed + 0.001f) * 3.75f, (speed + 0.1f) * 0.05f,
                               (speed + 0.1f) * 2.5f);
            detector.setWeights (settings.punch, settings.body);
            detector.setCharacter (settings.character);
        };
        configure (left, pair[0], 0.2f);
        configure (leftAlone, pair[0], 0.2f);
        configure (right, pair[1], 0.5f);
        configure (rightAlone, pair[1], 0.5f);

        const auto leftInput = bursts (1), rightInput = bursts (2);
        // 4096 samples make exactly 128 runs of 32, so no partial run is processed.
        std::vector<float> leftGains (leftInput.size()), rightGains (rightInput.size());
        std::vector<float> leftExpected, rightExpected;
        // In runs of 32, as the chain calls it, the envelopes carried from run to run.
        for (std::size_t start = 0; start < leftInput.size(); start += 32)
            TransientDetector::processSideBySide (left, right, leftInput.data() + start, rightInput.data() + start,
                                                  leftGains.data() + start, rightGains.data() + start, 32);
        for (std::size_t i = 0; i < leftInput.size(); ++i)
        {
            leftExpected.push_back (leftAlone.processSample (leftInput[i]));
            rightExpected.push_back (rightAlone.processSample (rightInput[i]));
        }

        // memcmp demands identical bits, so any difference in rounding or order of operations
        // between the side-by-side path and processSample fails here, where EXPECT_NEAR would
        // pass.
        EXPECT_EQ (std::memcmp (leftGains.data(), leftExpected.data(), leftGains.size() * sizeof (float)), 0);
        EXPECT_EQ (std::memcmp (rightGains.data(), rightExpected.data(), rightGains.size() * sizeof (float)), 0);
        EXPECT_EQ (left.getLastGainDb(), leftAlone.getLastGainDb());
        EXPECT_EQ (right.getLastGainDb(), rightAlone.getLastGainDb());
    }
}
} // namespace
