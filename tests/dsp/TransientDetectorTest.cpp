#include "processor/dsp/TransientDetector.h"

#include "DspTestSignals.h"

#include <algorithm>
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
    detector.setWeights (0.0f, 0.0f);

    for (float x : dsptest::randomSignal (oneSecond, 1))
        ASSERT_EQ (detector.processSample (x), 0.0f);
}

TEST_F (TransientDetectorTest, PunchRisesAtAnOnsetAndFallsBack)
{
    detector.setWeights (1.0f, 0.0f);
    run (0.0f, 1000);
    const auto gains = run (0.5f, 2 * oneSecond);

    const auto peak = std::max_element (gains.begin(), gains.end());
    EXPECT_GT (*peak, 3.0f);
    EXPECT_TRUE (std::all_of (gains.begin(), gains.end(), [] (float g) { return g >= 0.0f; }));
    EXPECT_LT (gains.back(), 0.05f * *peak);
    EXPECT_FLOAT_EQ (detector.getLastGainDb(), gains.back());
}

class BodyAfterLoudPassage : public TransientDetectorTest, public testing::WithParamInterface<float>
{
};

TEST_P (BodyAfterLoudPassage, TakesTheSignOfTheBodyWeight)
{
    const float bodyWeight = GetParam();
    detector.setWeights (0.0f, bodyWeight);
    run (0.5f, oneSecond);
    const auto gains = run (0.0f, oneSecond / 10);

    for (std::size_t i = 10; i < gains.size(); ++i)
        ASSERT_GT (gains[i] * bodyWeight, 0.0f) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P (BothSigns, BodyAfterLoudPassage, testing::Values (1.0f, -1.0f));

TEST_F (TransientDetectorTest, CharacterZeroConvergesToZero)
{
    detector.setWeights (1.0f, 1.0f);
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
    detector.setSampleRate (sampleRate);

    EXPECT_EQ (detector.processSample (0.0f), 0.0f);
}
} // namespace
