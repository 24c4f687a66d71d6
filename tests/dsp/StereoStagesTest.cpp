/*
 * Checks that the two stereo stages process two channels so that each gives exactly the bits of a
 * scalar reference run sample by sample. Channel holds one channel's filters, feedback sample,
 * signal and per-input-sample coefficients. Its stage() passes them on as a StageChannel, so the
 * stage's in-place output and carried state end up back in the Channel. runScalar repeats the
 * stage for that channel alone with the scalar classes. Each case runs two sub-blocks, so carried
 * filter and feedback state is checked as well as the output.
 */
#include "processor/dsp/StageMix.h"
#include "processor/dsp/StereoFeedbackStage.h"
#include "processor/dsp/StereoPassStage.h"

#include "DspTestSignals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr int factor = 8;
constexpr int numInputSamples = 32;
// 8 × 44.1 kHz, to match the factor.
constexpr float oversampledRate = 8 * 44100.0f;

// One channel's objects and buffers, each channel tuned and driven its own way.
struct Channel
{
    PeakingFilter boost;
    NonlinearTptFilter driveFilter { oversampledRate };
    NonlinearTptFilter toneFilter { oversampledRate };
    BiquadFilter highPass;
    float feedbackSample = 0.0f;
    std::vector<float> samples;
    // One sub-block of oversampled samples for the stage's dry signal; the scalar reference keeps
    // its dry input in a local instead.
    std::vector<float> dry = std::vector<float> (numInputSamples * factor);
    // One coefficient set for each input sample, held over its factor oversampled samples.
    std::vector<StageCoefficients> coefficients = std::vector<StageCoefficients> (numInputSamples);

    explicit Channel (std::uint32_t seed)
        : samples (dsptest::randomSignal (numInputSamples * factor, seed))
    {
        // Seed 1 scales by 1.1 and seed 2 by 1.2, so the two channels differ in every tuning;
        // mixing up lanes would change bits.
        const float scale = 1.0f + (float) seed * 0.1f;
        boost.setSampleRate (oversampledRate);
        boost.setParameters (900.0f * scale, 6.0f, 0.15f);
        highPass.sampleRate = oversampledRate;
        highPass.frequency = 20.0f;
        highPass.updateCoefficients();
        for (int i = 0; i < numInputSamples; ++i)
        {
            auto& held = coefficients[(size_t) i];
            // ramp runs from 0 to 31/32 across the sub-block, so the coefficients change at each
            // input sample.
            const float ramp = (float) i / numInputSamples;
            held.transistor = { 3.0f * scale + ramp, 5.0f * scale, 0.3f + 0.2f * ramp, 0.6f };
            held.tubeFirst = TubeCurve (20.0f * scale, 0.8f + ramp, -6.0f + ramp);
            held.tubeSecond = TubeCurve (1.0f, -0.8f - ramp, -6.0f + ramp);
            held.tubeOutputGain = 1.1f;
            held.driveFilter = { 3000.0f * scale - 500.0f * ramp, 1.2f, 1.5f + ramp };
            held.toneFilter = { 5000.0f * scale + 100.0f * ramp, 0.9f, 1.5f };
        }
    }

    StageChannel stage()
    {
        return { boost,          driveFilter,    toneFilter, highPass,
                 feedbackSample, samples.data(), dry.data(), coefficients.data() };
    }

    // The stage for this channel alone, one sample after another with the scalar classes: with
    // feedback the library's exp and pow, without it ours.
    void runScalar (const StageSwitches& switches, const DriveRoute& route)
    {
        // The stage is compared bit for bit, so the reference must use the same exp and pow as the
        // stage does on each path.
        if (switches.feedback != 0.0f)
            runScalarWith<LibraryMath> (switches, route);
        else
            runScalarWith<VectorisableMath> (switches, route);
    }

    template <typename Math>
    void runScalarWith (const StageSwitches& switches, const DriveRoute& route)
    {
        for (int inputSample = 0; inputSample < numInputSamples; ++inputSample)
        {
            const auto& held = coefficients[(size_t) inputSample];
            const auto& drive = held.driveFilter;
            const auto& tone = held.toneFilter;
            // Filter parameters are set once for each input sample, before its oversampled
            // samples. Only the filters the route and switches use are touched.
            if (route.filter != DriveFilterUse::none)
                driveFilter.setParameters (drive.cutoff, drive.resonance, drive.drive);
            if (switches.toneFilterOn)
                toneFilter.setParameters (tone.cutoff, tone.resonance, tone.drive);

            for (int k = inputSample * factor; k < (inputSample + 1) * factor; ++k)
            {
                const float dryInput = samples[(size_t) k];
                float x = dryInput;
                if (switches.feedback != 0.0f)
                    x += switches.feedback * feedbackSample * switches.feedback;
                x = boost.processSample (x);
                x = shapeSample<Math> (route.first, x, held);
                if (route.filter == DriveFilterUse::driven)
                    x = blend (x, driveFilter.processSampleDriven (x), switches.driveFilterMix);
                else if (route.filter == DriveFilterUse::plain)
                    x = blend (x, driveFilter.processSample (x), switches.driveFilterMix);
                x = highPass.processSample (shapeSample<Math> (route.second, x, held));
                if (switches.toneFilterOn)
                    x = blend (x, toneFilter.processSample (x), switches.toneFilterMix);
                // The clipped wet signal, not the mixed output, is what comes back as feedback on
                // the next sample.
                feedbackSample = outputClip (x);
                // The output replaces the input in place, so the second sub-block processes the
                // first one's output.
                samples[(size_t) k] = mixOutput (x, dryInput, held.wetGain, held.dryGain);
            }
        }
    }
};

void expectSameBits (const std::vector<float>& actual, const std::vector<float>& expected, const char* what)
{
    ASSERT_EQ (actual.size(), expected.size());
    // memcmp compares bytes, so even a one-ulp difference or 0.0 against −0.0 fails.
    EXPECT_EQ (std::memcmp (actual.data(), expected.data(), actual.size() * sizeof (float)), 0) << what;
}

struct SwitchCase
{
    const char* description;
    StageSwitches switches;
};

// Transistor, Alt, x2, bypassed and Tube routes, with and without the post filter.
const SwitchCase switchCases[] = {
    { "Transistor", { false, false, false, false, false, 0.5f, 0.7f, 0.6f } },
    { "Transistor, post filter", { false, false, false, false, true, 0.5f, 0.7f, 0.6f } },
    { "Transistor x2", { false, true, false, false, false, 0.7f, 0.7f, 0.6f } },
    { "Transistor Alt", { false, false, true, false, true, 0.5f, 0.7f, 0.6f } },
    { "Transistor Alt x2", { false, true, true, false, false, 0.9f, 0.4f, 0.6f } },
    { "bypassed drive circuit", { false, false, false, true, true, 0.5f, 0.8f, 0.3f } },
    { "Tube", { true, false, false, false, false, 0.5f, 0.7f, 0.6f } },
    { "Tube x2, post filter", { true, true, false, false, true, 0.5f, 0.7f, 0.6f } },
};

// Runs a stage on two channels, each tuned its own way, and each channel alone through the
// scalar stage, over two sub-blocks: the states carried from the first must carry on.
template <typename RunStage>
void expectEachLaneGivesItsChannelsScalarStage (const SwitchCase& switchCase, RunStage&& runStage)
{
    // One route, derived from the switches, is shared by the stage and the references.
    const auto route = DriveRoute::of (switchCase.switches);
    // Channels built with the same seed start with identical signals and tuning, so each stage
    // lane has its own scalar twin.
    Channel left (1), right (2), leftAlone (1), rightAlone (2);
    auto leftStage = left.stage();
    auto rightStage = right.stage();

    for (int subBlock = 0; subBlock < 2; ++subBlock)
    {
        // The stage and both references work in place on their own copies; each pass after the
        // first starts from the states the last one left.
        runStage (leftStage, rightStage, switchCase.switches, route);
        leftAlone.runScalar (switchCase.switches, route);
        rightAlone.runScalar (switchCase.switches, route);
        expectSameBits (left.samples, leftAlone.samples, switchCase.description);
        expectSameBits (right.samples, rightAlone.samples, switchCase.description);
        EXPECT_EQ (left.feedbackSample, leftAlone.feedbackSample) << switchCase.description;
        EXPECT_EQ (right.feedbackSample, rightAlone.feedbackSample) << switchCase.description;
    }
}

TEST (StereoFeedbackStage, EachLaneGivesItsChannelsScalarStageBitForBit)
{
    for (const auto& switchCase : switchCases)
        expectEachLaneGivesItsChannelsScalarStage (
            switchCase,
            [] (StageChannel& left, StageChannel& right, const StageSwitches& switches, const DriveRoute& route)
            { StereoFeedbackStage::run (left, right, numInputSamples, factor, switches, route); });
}

TEST (StereoPassStage, EachLaneGivesItsChannelsScalarStageBitForBit)
{
    // Without feedback, where the vectorised shapers and mix take our exp and pow.
    for (auto switchCase : switchCases)
    {
        // The case is a copy, so zeroing its feedback leaves switchCases unchanged for the other
        // test.
        switchCase.switches.feedback = 0.0f;
        expectEachLaneGivesItsChannelsScalarStage (
            switchCase,
            [] (StageChannel& left, StageChannel& right, const StageSwitches& switches, const DriveRoute& route)
            { StereoPassStage::run (left, right, numInputSamples, factor, switches, route); });
    }
}

TEST (StereoFeedbackStage, OneChannelPassedAsBothRunsAsItself)
{
    // Index 7 is "Tube x2, post filter".
    const auto& tubeX2 = switchCases[7];
    const auto route = DriveRoute::of (tubeX2.switches);
    Channel mono (3), alone (3);
    auto stage = mono.stage();

    // The same StageChannel is passed as both sides, so both lanes read and write the same
    // objects. The result must still equal the channel run alone.
    StereoFeedbackStage::run (stage, stage, numInputSamples, factor, tubeX2.switches, route);
    alone.runScalar (tubeX2.switches, route);
    expectSameBits (mono.samples, alone.samples, tubeX2.description);

    // The filters' states went back into the channel's objects: the next sub-block agrees too.
    StereoFeedbackStage::run (stage, stage, numInputSamples, factor, tubeX2.switches, route);
    alone.runScalar (tubeX2.switches, route);
    expectSameBits (mono.samples, alone.samples, tubeX2.description);
}
} // namespace
