/*
 * Exercises the processor's whole signal chain through its public interface, and compares renders
 * with each other, with a separately run TransientDetector, or with level and finiteness bounds.
 * Helpers build seeded noise and decaying bursts, set parameters by plain value, and push buffers
 * through processBlock in chosen block lengths. The SignalChain fixture holds one processor, set
 * back to defaults before each test. Free-standing tests instead take fresh processors from
 * makeProcessor, which resets, applies settings and then prepares at 44100 Hz with 512-sample
 * blocks. Most buffers have four channels: the two main channels, and two that the sidechain cases
 * fill as channels 2 and 3.
 */
#include "processor/Parameters.h"
#include "processor/VelkaronAudioProcessor.h"
#include "processor/dsp/TransientDetector.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <string>

namespace Id = ParameterIds;

namespace
{
using Set = juce::AudioChannelSet;

// Fills every channel with uniform values in [-gain, gain). nextFloat gives [0, 1), so times 2
// minus 1 gives [-1, 1); with gain 0.5 the range is [-0.5, 0.5). A fixed seed gives the same
// buffer in every run, so two processors fed the same seed see identical input.
juce::AudioBuffer<float> noise (int channels, int samples, float gain, int seed)
{
    juce::AudioBuffer<float> buffer (channels, samples);
    juce::Random random (seed);
    for (int channel = 0; channel < channels; ++channel)
        for (int sample = 0; sample < samples; ++sample)
            buffer.setSample (channel, sample, gain * (random.nextFloat() * 2.0f - 1.0f));
    return buffer;
}

// Drum-like bursts: the detector sees clear onsets and decays.
juce::AudioBuffer<float> bursts (int channels, int samples)
{
    // Starts from seed-7 noise at 0.5 and applies the envelope to all channels one sample at a
    // time. The envelope restarts every 4410 samples and falls by a factor of e every 400, so
    // sample 4409 is scaled by about exp(-11), roughly 1.7e-5, before the next onset jumps back to
    // 1.
    juce::AudioBuffer<float> buffer = noise (channels, samples, 0.5f, 7);
    for (int sample = 0; sample < samples; ++sample)
        buffer.applyGain (sample, 1, std::exp (-(float) (sample % 4410) / 400.0f));
    return buffer;
}

// Scans every channel, sidechain ones included, and stops at the first NaN or infinity.
bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int sample = 0; sample < buffer.getNumSamples(); ++sample)
            if (! std::isfinite (buffer.getSample (channel, sample)))
                return false;
    return true;
}

// The RMS level of both main channels over [start, start + length).
float rms (const juce::AudioBuffer<float>& buffer, int start, int length)
{
    // Reads only channels 0 and 1, whatever the buffer holds, and sums in double so long windows
    // keep precision. A constant 0.5 on both channels gives sqrt(2 · L · 0.25 / (2 · L)) = 0.5.
    double sum = 0.0;
    for (int channel = 0; channel < 2; ++channel)
        for (int sample = start; sample < start + length; ++sample)
            sum += std::pow (buffer.getSample (channel, sample), 2.0);
    return (float) std::sqrt (sum / (2.0 * length));
}

// Where two renders' main channels first differ, or nothing when they are the same.
std::string firstDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    // Uses exact inequality, so a difference in the last bit counts. It loops over a's length, so
    // b needs at least that many samples. Tests compare the result with an empty string to mean
    // bit-identical renders.
    for (int channel = 0; channel < 2; ++channel)
        for (int sample = 0; sample < a.getNumSamples(); ++sample)
            if (a.getSample (channel, sample) != b.getSample (channel, sample))
                return "channel " + std::to_string (channel) + ", sample " + std::to_string (sample);
    return {};
}

using Settings = std::vector<std::pair<const char*, float>>;

// Goes through setValueNotifyingHost, so the processor sees the defaults exactly as it would see a
// host change.
void resetToDefaults (VelkaronAudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
}

void setPlain (VelkaronAudioProcessor& processor, const char* id, float plainValue)
{
    // setPlain takes values in the parameter's own units, such as a cutoff in Hz, and maps them to
    // 0..1 with that parameter's range.
    auto* parameter = processor.treeState.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

// A fresh processor at default settings but for the given plain values.
std::unique_ptr<VelkaronAudioProcessor> makeProcessor (const Settings& settings)
{
    // Parameters are applied before prepareToPlay, so preparation already sees settings such as
    // the playback quality that choose the oversampling factor.
    auto processor = std::make_unique<VelkaronAudioProcessor>();
    resetToDefaults (*processor);
    for (const auto& [id, value] : settings)
        setPlain (*processor, id, value);
    processor->prepareToPlay (44100, 512);
    return processor;
}

// Runs input through the processor: the first warmUp samples in 512-sample blocks, the rest
// in blocks of the given lengths, cycling.
juce::AudioBuffer<float> render (VelkaronAudioProcessor& processor, const juce::AudioBuffer<float>& input,
                                 const std::vector<int>& blockLengths, int warmUp = 0)
{
    // Output starts as a copy of the input. Each view below points into output's own channel
    // memory at an offset, so processBlock writes the result in place.
    juce::AudioBuffer<float> output (input);
    juce::MidiBuffer midi;
    int start = 0;
    // The block counter also counts warm-up blocks. With warmUp 4096 there are eight 512-sample
    // blocks, so with six lengths the first one used after warm-up is index 8 % 6 = 2.
    for (size_t block = 0; start < input.getNumSamples(); ++block)
    {
        // Warm-up blocks are always 512. If warmUp is not a multiple of 512, the last warm-up
        // block runs past it.
        const int wanted = start < warmUp ? 512 : blockLengths[block % blockLengths.size()];
        // The final block is shortened to whatever samples remain, so lengths never overrun the
        // input.
        const int length = juce::jmin (wanted, input.getNumSamples() - start);
        juce::AudioBuffer<float> view (output.getArrayOfWritePointers(), output.getNumChannels(), start, length);
        processor.processBlock (view, midi);
        start += length;
    }
    return output;
}

// Holds one default-constructed processor. SetUp does not prepare it, so tests that need a rate or
// layout call prepareToPlay themselves.
class SignalChain : public ::testing::Test
{
protected:
    void SetUp() override { resetToDefaults (processor); }

    // Same reset as SetUp, for tests that loop over several configurations on the one processor.
    void resetParametersToDefaults() { resetToDefaults (processor); }

    void set (const char* id, float plainValue) { setPlain (processor, id, plainValue); }

    // Processes the whole buffer as one block with an empty MIDI buffer.
    void process (juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    VelkaronAudioProcessor processor;
};
} // namespace

// A separate instance that is never prepared has to produce finite output and must not silence the
// input: from 0.5 noise the peak must exceed 0.01.
TEST_F (SignalChain, ProcessesStraightAfterConstructionWithFiniteOutput)
{
    VelkaronAudioProcessor fresh;
    auto buffer = noise (4, 512, 0.5f, 1);
    juce::MidiBuffer midi;
    fresh.processBlock (buffer, midi);
    EXPECT_TRUE (allFinite (buffer));
    EXPECT_GT (buffer.getMagnitude (0, 0, 512), 0.01f);
}

// One row of the oversampling rule: host rate, both quality choices, whether the host is rendering
// offline, and the factor expected.
struct QualityCase
{
    double rate;
    int playbackQuality, renderQuality;
    bool offline;
    int factor;
};

TEST_F (SignalChain, QualityRuleChoosesTheOversamplingFactor)
{
    // The rows expect a rule: real time reads the playback quality and offline reads the render
    // quality. Quality 0 gives 4, and quality 1 gives 8 below 96 kHz but 4 at 96 kHz and above.
    // For example, 88200 Hz offline with render quality 1 gives 8.
    const QualityCase cases[] = {
        { 44100, 0, 0, false, 4 }, { 48000, 0, 1, false, 4 },  { 44100, 1, 0, false, 8 }, { 88200, 1, 0, false, 8 },
        { 96000, 1, 0, false, 4 }, { 192000, 1, 1, false, 4 }, { 44100, 0, 1, true, 8 },  { 44100, 1, 0, true, 4 },
        { 88200, 0, 1, true, 8 },  { 96000, 0, 1, true, 4 },
    };

    for (const auto& qualityCase : cases)
    {
        set (Id::playbackQ, (float) qualityCase.playbackQuality);
        set (Id::renderQ, (float) qualityCase.renderQuality);
        // The real-time flag is set before prepareToPlay so that preparation chooses between the
        // two qualities with the right mode.
        processor.setNonRealtime (qualityCase.offline);
        processor.prepareToPlay (qualityCase.rate, 512);
        EXPECT_EQ (processor.oversamplingFactor(), qualityCase.factor)
            << qualityCase.rate << " Hz, playback " << qualityCase.playbackQuality << ", render "
            << qualityCase.renderQuality << (qualityCase.offline ? ", offline" : ", real time");
    }
}

// In real time a playback-quality change takes effect at the next processBlock without
// re-preparing. Offline blocks ignore it, and it is applied once real-time processing resumes.
TEST_F (SignalChain, PlaybackQualityChangeAppliesAtTheNextRealTimeBlockOnly)
{
    processor.prepareToPlay (44100, 512);
    ASSERT_EQ (processor.oversamplingFactor(), 4);

    set (Id::playbackQ, 1);
    auto buffer = noise (4, 512, 0.1f, 2);
    process (buffer);
    EXPECT_EQ (processor.oversamplingFactor(), 8);

    processor.setNonRealtime (true);
    // Here the playback quality is 1 but the render quality is at its default, and the assertion
    // records that this gives 4 offline.
    processor.prepareToPlay (44100, 512);
    ASSERT_EQ (processor.oversamplingFactor(), 4);
    set (Id::playbackQ, 0);
    process (buffer);
    EXPECT_EQ (processor.oversamplingFactor(), 4);
    // The pending playback quality is 1 again, so the later real-time block has something to
    // apply.
    set (Id::playbackQ, 1);
    process (buffer);
    EXPECT_EQ (processor.oversamplingFactor(), 4) << "offline blocks leave the playback quality alone";

    processor.setNonRealtime (false);
    process (buffer);
    EXPECT_EQ (processor.oversamplingFactor(), 8) << "the first real-time block applies it";
}

TEST_F (SignalChain, ResetClearsTheModulationDisplays)
{
    // Attack at 1 and full drive modulation make the bursts move the drive display, so the later
    // zero check really tests reset and not an idle display.
    set (Id::attackTime, 1.0f);
    set (Id::driveModAmount, 1.0f);
    auto buffer = bursts (4, 512);
    process (buffer);
    ASSERT_NE (processor.driveModDisplay.load(), 0.0f);

    processor.reset();

    // All four displays are atomics and are read with load(); each must be exactly zero after
    // reset.
    for (const auto* display : { &processor.driveModDisplay, &processor.morphModDisplay, &processor.biasModDisplay,
                                 &processor.toneFilterCutModDisplay })
        EXPECT_EQ (display->load(), 0.0f);
}

// One routing case: the sidechain bus layout, the external-sidechain switch, which buffer channel
// carries bursts, and whether the detector should respond.
struct SidechainCase
{
    const char* description;
    Set sidechainLayout;
    bool externalSidechain;
    int signalChannel; // buffer channel carrying the bursts; the others are silent
    // Heard means the drive display rises above zero after one block.
    bool heard;
};

TEST_F (SignalChain, DetectorListensToTheChosenSource)
{
    // Main channels are 0 and 1, and a sidechain follows at 2 and 3. With the switch on, the
    // detector is expected to hear only the sidechain's first channel, and to fall back to the
    // main input when the sidechain bus is disabled. With the switch off, only the main input
    // counts.
    const SidechainCase cases[] = {
        { "stereo sidechain, first channel", Set::stereo(), true, 2, true },
        { "stereo sidechain, second channel only", Set::stereo(), true, 3, false },
        { "mono sidechain", Set::mono(), true, 2, true },
        { "no sidechain falls back to the main input", Set::disabled(), true, 0, true },
        { "sidechain ignored while switched off", Set::stereo(), false, 2, false },
        { "main input heard while switched off", Set::stereo(), false, 1, true },
    };

    for (const auto& sidechainCase : cases)
    {
        set (Id::attackTime, 1.0f);
        set (Id::driveModAmount, 1.0f);
        set (Id::extSideChain, sidechainCase.externalSidechain ? 1.0f : 0.0f);
        auto layout = processor.getBusesLayout();
        // Input bus 1 is the sidechain. Changing its layout changes the total input channel count,
        // so prepareToPlay follows the layout change.
        layout.inputBuses.getReference (1) = sidechainCase.sidechainLayout;
        ASSERT_TRUE (processor.setBusesLayout (layout)) << sidechainCase.description;
        processor.prepareToPlay (44100, 512);

        // The buffer is sized from the new layout: two channels when the sidechain is disabled,
        // three for mono, four for stereo.
        const int channels = processor.getTotalNumInputChannels();
        juce::AudioBuffer<float> buffer (channels, 512);
        buffer.clear();
        const auto signal = bursts (1, 512);
        buffer.copyFrom (sidechainCase.signalChannel, 0, signal, 0, 0, 512);
        process (buffer);

        EXPECT_EQ (processor.driveModDisplay.load() > 0.0f, sidechainCase.heard) << sidechainCase.description;
    }
}

// Rebuilds the expected display values by running a standalone TransientDetector over each main
// channel of the same input. At 44100 Hz with playback quality 1 the factor is 8. The display
// should equal the detector's gain at the last sample of each 32-sample sub-block, summed over
// both channels: 16 terms per channel, 32 in all.
TEST_F (SignalChain, DisplayValuesSumOneTermPerSubBlockAndChannel)
{
    set (Id::playbackQ, 1);
    set (Id::attackTime, 1.0f);
    set (Id::releaseTime, 0.0f);
    set (Id::driveModAmount, 1.0f);
    set (Id::morphModAmount, 0.75f);
    set (Id::biasModAmount, 0.0f);
    auto buffer = bursts (4, 512);
    // The input is copied before processing, because processing overwrites the buffer in place.
    const juce::AudioBuffer<float> input (buffer);
    process (buffer);
    ASSERT_EQ (processor.oversamplingFactor(), 8);

    float lastOfSubBlocks = 0.0f;
    for (int channel = 0; channel < 2; ++channel)
    {
        TransientDetector detector;
        detector.setSampleRate (44100.0f);
        // The detector gets the times, weights and character that the test takes to match the
        // processor's settings above. The expected values depend on them, so these constants must
        // track any change to the processor's mapping.
        detector.setTimes (0.501f * 0.105f, 0.501f * 3.75f, 0.6f * 0.05f, 0.6f * 2.5f);
        detector.setWeights (1.0f, -1.0f);
        detector.setCharacter (1.0f);
        for (int sample = 0; sample < 512; ++sample)
        {
            const float gainDb = detector.processSample (input.getSample (channel, sample));
            // Samples 31, 63, …, 511 are the last sample of each 32-sample sub-block.
            if (sample % 32 == 31)
                lastOfSubBlocks += gainDb;
        }
    }

    EXPECT_NEAR (processor.driveModDisplay.load(), lastOfSubBlocks, 1e-3f);
    // With morph modulation at 0.75 the expected value is the sum scaled by 0.5 and then by 0.5.
    // With bias modulation at 0 the bias display is still expected to take the sum scaled by -0.25
    // and 0.1. Tone-filter cut modulation is left alone here and its display must stay exactly
    // zero.
    EXPECT_NEAR (processor.morphModDisplay.load(), 0.5f * lastOfSubBlocks * 0.5f, 1e-3f);
    EXPECT_NEAR (processor.biasModDisplay.load(), -0.25f * lastOfSubBlocks * 0.1f, 1e-3f);
    EXPECT_EQ (processor.toneFilterCutModDisplay.load(), 0.0f);
}

TEST (SignalChainBypass, BypassDriveCircuitChangesOnlyWhatItShould)
{
    // Each case renders a reference and a variant setting from fresh processors and states whether
    // their main outputs must match bit for bit.
    struct BypassCase
    {
        const char* description;
        Settings reference, variant;
        bool sameOutput;
    };
    // A default drive model is what the descriptions call Transistor, and driveModel 1 is Tube.
    const BypassCase cases[] = {
        { "Tube ignores the bypass",
          { { Id::driveModel, 1 }, { Id::drive, 0.6f } },
          { { Id::driveModel, 1 }, { Id::drive, 0.6f }, { Id::bypassDrive, 1 } },
          true },
        { "bypassed Transistor runs neither shaper nor second circuit",
          { { Id::drive, 0.8f }, { Id::bypassDrive, 1 } },
          { { Id::drive, 0.8f }, { Id::bypassDrive, 1 }, { Id::x2, 1 }, { Id::enablePuncher2, 1 } },
          true },
        { "Transistor bypass takes the shaper out",
          { { Id::drive, 0.8f } },
          { { Id::drive, 0.8f }, { Id::bypassDrive, 1 } },
          false },
    };

    const auto input = noise (4, 4096, 0.5f, 9);
    for (const auto& bypassCase : cases)
    {
        // Separate processors keep any state from one render out of the other. Both see the same
        // seed-9 noise in 512-sample blocks.
        const auto reference = render (*makeProcessor (bypassCase.reference), input, { 512 });
        const auto variant = render (*makeProcessor (bypassCase.variant), input, { 512 });
        bool same = true;
        for (int channel = 0; channel < 2; ++channel)
            for (int sample = 0; sample < 4096; ++sample)
                same = same && reference.getSample (channel, sample) == variant.getSample (channel, sample);
        EXPECT_EQ (same, bypassCase.sameOutput) << bypassCase.description;
    }
}

// With mix at 0, a 220 Hz sine on both main channels and a silent sidechain, the peak over the
// second half is divided by the amplitude, which skips the onset. At 1.6 that gain must be under
// three quarters of the gain at 0.01. If the quiet sine passes at gain 1, the loud peak must stay
// below 1.2.
TEST (SignalChainMix, MixZeroStillPassesTheOutputClippers)
{
    // Quiet and loud sines through the dry path alone: the clippers must squeeze the loud one.
    const auto gainAt = [] (float amplitude)
    {
        auto processor = makeProcessor ({ { Id::mix, 0.0f } });
        juce::AudioBuffer<float> buffer (4, 8192);
        buffer.clear();
        for (int sample = 0; sample < 8192; ++sample)
            for (int channel = 0; channel < 2; ++channel)
                buffer.setSample (
                    channel, sample,
                    amplitude * std::sin (2.0f * juce::MathConstants<float>::pi * 220.0f * (float) sample / 44100.0f));
        const auto output = render (*processor, buffer, { 512 });
        return output.getMagnitude (0, 4096, 4096) / amplitude;
    };

    EXPECT_LT (gainAt (1.6f), 0.75f * gainAt (0.01f));
}

TEST (SignalChainBlocks, AnyBlockPartitionGivesTheSameStream)
{
    // With feedback the stage runs sample by sample, without it step by step: both kinds of run.
    const Settings settingsCases[] = {
        { { Id::drive, 0.6f },
          { Id::morph, 0.4f },
          { Id::feedback, 0.3f },
          { Id::toneFilterOnOff, 1 },
          { Id::toneFilterCut, 3000.0f } },
        { { Id::driveModel, 1 }, { Id::drive, 0.6f }, { Id::x2, 1 }, { Id::toneFilterOnOff, 1 } },
    };
    // 16384 samples of bursts. Only samples from 4096 on are compared, once the three renders have
    // had identical 512-sample warm-ups.
    const auto input = bursts (4, 16384);
    constexpr int settled = 4096;

    // Seeded, so the partition is the same in every run. nextInt(2048) gives 0 to 2047, so the
    // lengths run from 1 to 2048.
    juce::Random random (11);
    std::vector<int> randomLengths { 1, 1, 3 };
    for (int block = 0; block < 64; ++block)
        randomLengths.push_back (1 + random.nextInt (2048));

    for (const auto& settings : settingsCases)
    {
        const auto reference = render (*makeProcessor (settings), input, { 512 });
        const auto randomPartition = render (*makeProcessor (settings), input, randomLengths, settled);
        // Every length here is a multiple of 32, so each block covers whole sub-blocks. That
        // render must match the reference exactly, while the random partition only has to stay
        // within 1e-5.
        const auto wholeSubBlocks = render (*makeProcessor (settings), input, { 32, 96, 1024, 64, 2048, 160 }, settled);

        for (int channel = 0; channel < 2; ++channel)
            for (int sample = settled; sample < input.getNumSamples(); ++sample)
            {
                ASSERT_NEAR (randomPartition.getSample (channel, sample), reference.getSample (channel, sample), 1e-5f)
                    << "channel " << channel << " sample " << sample;
                ASSERT_EQ (wholeSubBlocks.getSample (channel, sample), reference.getSample (channel, sample))
                    << "channel " << channel << " sample " << sample;
            }
    }
}

TEST (SignalChainPasses, NoFeedbackRunsTheSampleBySampleChain)
{
    // Without feedback the stage runs step by step over a sub-block, with our exp and pow; with a
    // feedback so small that its term underflows to zero it runs sample by sample, with the
    // library's. The shapers without either give the same bits; the others differ in the last
    // bits of exp and pow, which the tube's curve must not magnify near its work point.
    struct PathCase
    {
        const char* description;
        Settings settings;
        float tolerance;
    };
    const PathCase cases[] = {
        { "Transistor", { { Id::drive, 0.7f }, { Id::morph, 0.3f }, { Id::bias, 0.4f } }, 0.0f },
        { "Transistor Alt", { { Id::drive, 0.7f }, { Id::enablePuncher2, 1 }, { Id::morph, 0.6f } }, 1e-6f },
        { "Transistor x2", { { Id::drive, 0.7f }, { Id::x2, 1 }, { Id::driveFilterMix, 0.6f } }, 0.0f },
        { "Transistor Alt x2", { { Id::drive, 0.7f }, { Id::x2, 1 }, { Id::enablePuncher2, 1 } }, 1e-6f },
        { "bypassed drive circuit", { { Id::drive, 0.7f }, { Id::bypassDrive, 1 } }, 0.0f },
        { "Tube", { { Id::driveModel, 1 }, { Id::drive, 0.7f }, { Id::bias, 0.8f } }, 1e-6f },
        { "Tube x2 at 8x", { { Id::driveModel, 1 }, { Id::x2, 1 }, { Id::playbackQ, 1 } }, 1e-6f },
        { "post filter",
          { { Id::toneFilterOnOff, 1 }, { Id::toneFilterCut, 2000.0f }, { Id::toneFilterMix, 0.7f } },
          0.0f },
    };

    const auto input = bursts (4, 8192);
    for (const auto& pathCase : cases)
    {
        // A feedback of 1e-30 is meant to send the stage down the sample-by-sample path while its
        // term underflows to nothing.
        auto tinyFeedback = pathCase.settings;
        tinyFeedback.emplace_back (Id::feedback, 1e-30f);
        // The cycle includes 77, which is not a multiple of 32, so sub-blocks split across block
        // boundaries in both renders.
        const auto inPasses = render (*makeProcessor (pathCase.settings), input, { 512, 77, 32 });
        const auto sampleBySample = render (*makeProcessor (tinyFeedback), input, { 512, 77, 32 });

        float largestDifference = 0.0f;
        for (int channel = 0; channel < 2; ++channel)
            for (int sample = 0; sample < input.getNumSamples(); ++sample)
                largestDifference = std::max (largestDifference,
                                              std::abs (inPasses.getSample (channel, sample)
                                                        - sampleBySample.getSample (channel, sample)));
        // A tolerance of 0 demands bit-identical output. The 1e-6 cases allow only the last-bit
        // exp and pow differences the comment above describes.
        EXPECT_LE (largestDifference, pathCase.tolerance) << pathCase.description;
    }
}

TEST_F (SignalChain, MonoMainBusProcessesItsOneChannel)
{
    // Only the main input and output become mono; the sidechain bus keeps its layout, and the
    // buffer is sized from the resulting channel total.
    auto layout = processor.getBusesLayout();
    layout.inputBuses.getReference (0) = Set::mono();
    layout.outputBuses.getReference (0) = Set::mono();
    ASSERT_TRUE (processor.setBusesLayout (layout));
    processor.prepareToPlay (44100, 512);

    auto buffer = noise (processor.getTotalNumInputChannels(), 300, 0.5f, 12);
    const auto input = buffer;
    process (buffer);
    EXPECT_TRUE (allFinite (buffer));
    // 300 samples, neither a whole 512 nor a multiple of 32. The last sample must have changed, so
    // processing reaches the end of the single channel.
    EXPECT_GT (std::abs (buffer.getSample (0, 299) - input.getSample (0, 299)), 0.0f);
}

TEST_F (SignalChain, OutputStaysFiniteAtEveryParameterExtreme)
{
    // 10^(24/20) is about 15.85, so this noise peaks near +24 dBFS.
    const auto loudNoise = noise (4, 2048, std::pow (10.0f, 24.0f / 20.0f), 13);
    // Up to +60 dBFS, the loudest input the chain takes as audio.
    const auto loudestNoise = noise (4, 2048, 1000.0f, 21);
    juce::AudioBuffer<float> silentInput (4, 2048);
    silentInput.clear();
    // as_const makes all three addresses const pointers, so the braced list below can deduce one
    // element type.
    const auto& silence = std::as_const (silentInput);

    // Re-prepares, then feeds loud, loudest and silent input in that order without reset, so state
    // left by the loud blocks is what the silence runs through. A failed ASSERT leaves only this
    // lambda, skipping the remaining inputs for that description.
    const auto checkFinite = [&] (const std::string& description)
    {
        processor.prepareToPlay (44100, 512);
        for (const juce::AudioBuffer<float>* input : { &loudNoise, &loudestNoise, &silence })
        {
            auto buffer = *input;
            process (buffer);
            ASSERT_TRUE (allFinite (buffer)) << description;
        }
    };

    // Normalized 0 and 1 are each parameter's range ends. Each parameter is tried alone with the
    // rest at defaults, then all together at the same end.
    for (const float end : { 0.0f, 1.0f })
    {
        for (auto* parameter : processor.getParameters())
        {
            resetParametersToDefaults();
            parameter->setValueNotifyingHost (end);
            checkFinite (parameter->getName (64).toStdString() + " at " + std::to_string (end));
        }

        for (auto* parameter : processor.getParameters())
            parameter->setValueNotifyingHost (end);
        checkFinite ("every parameter at " + std::to_string (end));
    }
}

// For both drive models with drive 0.7 and x2 on, 4096 samples of loud noise are followed by 44100
// · 6 / 512 = 516 silent blocks, about six seconds. The last block must be exactly zero on both
// main channels, not merely small.
TEST_F (SignalChain, SilenceDecaysToExactSilence)
{
    for (const float model : { 0.0f, 1.0f })
    {
        resetParametersToDefaults();
        set (Id::driveModel, model);
        set (Id::drive, 0.7f);
        set (Id::x2, 1.0f);
        processor.prepareToPlay (44100, 512);

        auto loud = noise (4, 4096, 0.8f, 14);
        process (loud);

        juce::AudioBuffer<float> silence (4, 512);
        for (int block = 0; block < 44100 * 6 / 512; ++block)
        {
            // Processing writes in place, so the buffer has to be cleared before every block to
            // stay silent input.
            silence.clear();
            process (silence);
        }
        EXPECT_EQ (silence.getMagnitude (0, 0, 512), 0.0f) << "model " << model;
        EXPECT_EQ (silence.getMagnitude (1, 0, 512), 0.0f) << "model " << model;
    }
}

TEST_F (SignalChain, ProcessingAllocatesNothingInSteadyState)
{
    auto buffer = noise (4, 512, 0.5f, 15);
    for (const float model : { 0.0f, 1.0f })
    {
        set (Id::driveModel, model);
        set (Id::x2, 1.0f);
        set (Id::toneFilterOnOff, 1.0f);
        // The first block after the parameter changes runs outside the counter, so any one-time
        // work a change causes is not counted. The eight counted blocks then feed their own output
        // back in.
        process (buffer);

        juce::MidiBuffer midi;
        ScopedAllocationCounter counter;
        for (int block = 0; block < 8; ++block)
            processor.processBlock (buffer, midi);
        EXPECT_EQ (counter.count(), 0) << "model " << model;
    }
}

// The block that sees a new playback quality re-prepares the oversampling filters on the
// audio thread.
TEST_F (SignalChain, PlaybackQualityChangesAllocateNothing)
{
    auto buffer = noise (4, 512, 0.5f, 16);
    juce::MidiBuffer midi;
    process (buffer);

    // Quality alternates 1, 0, 1 so every counted block sees a real change. The counter spans just
    // the block that applies it, and the factor check confirms the change took effect.
    for (const int quality : { 1, 0, 1 })
    {
        set (Id::playbackQ, (float) quality);
        ScopedAllocationCounter counter;
        processor.processBlock (buffer, midi);
        EXPECT_EQ (counter.count(), 0) << "switching to quality " << quality;
        EXPECT_EQ (processor.oversamplingFactor(), quality == 1 ? 8 : 4);
    }
}

TEST (SignalChainNoise, QuietSineKeepsAClearNoiseFloorAtEveryRate)
{
    // Low-cutoff high-passes at high rates must not drown a quiet signal in rounding noise.
    for (const double rate : { 44100.0, 192000.0 })
    {
        // Mix at 0. makeProcessor prepared at 44100 Hz, so preparing again here switches the rate.
        auto processor = makeProcessor ({ { Id::mix, 0.0f } });
        processor->prepareToPlay (rate, 512);

        // One second at the host rate, with the 997 Hz tone at 0.01 on channel 0 only.
        const int length = (int) rate;
        const double frequency = 997.0;
        const auto phaseAt = [&] (int sample)
        { return juce::MathConstants<double>::twoPi * frequency * sample / rate; };
        juce::AudioBuffer<float> input (4, length);
        input.clear();
        for (int sample = 0; sample < length; ++sample)
            input.setSample (0, sample, (float) (0.01 * std::sin (phaseAt (sample))));
        const auto output = render (*processor, input, { 512 });

        // Least-squares fit of the tone over the second half; what is left is noise.
        double sinSum = 0, cosSum = 0, sinSquares = 0, cosSquares = 0;
        for (int sample = length / 2; sample < length; ++sample)
        {
            const double y = output.getSample (0, sample);
            sinSum += y * std::sin (phaseAt (sample));
            cosSum += y * std::cos (phaseAt (sample));
            sinSquares += std::pow (std::sin (phaseAt (sample)), 2.0);
            cosSquares += std::pow (std::cos (phaseAt (sample)), 2.0);
        }
        double signal = 0, residual = 0;
        for (int sample = length / 2; sample < length; ++sample)
        {
            const double fit = sinSum / sinSquares * std::sin (phaseAt (sample))
                               + cosSum / cosSquares * std::cos (phaseAt (sample));
            signal += fit * fit;
            residual += std::pow (output.getSample (0, sample) - fit, 2.0);
        }
        // Above 90 dB means residual energy under 1e-9 of the tone's. A tone of 0.01 has an RMS
        // near 0.00707, so the noise RMS must stay below about 2.2e-7.
        EXPECT_GT (10.0 * std::log10 (signal / residual), 90.0) << rate << " Hz";
    }
}

TEST_F (SignalChain, EveryHostRateAndQualityGivesFiniteSound)
{
    // The drive filter in both its uses and the post filter, at their default cutoff of 22050 Hz,
    // past the Nyquist frequency of 8 kHz oversampled by 4.
    const Settings filterUses[] = {
        { { Id::drive, 0.5f }, { Id::x2, 1 } },
        { { Id::drive, 0.5f }, { Id::bypassDrive, 1 } },
        { { Id::toneFilterOnOff, 1 }, { Id::toneFilterCutMod, 1 }, { Id::attackTime, 1 } },
    };

    // Rates run from 8000 Hz to 384000 Hz, each with both playback qualities and all three filter
    // uses, on the fixture's one processor reset per combination.
    for (const double rate : { 8000.0, 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0, 384000.0 })
    {
        // A second: long enough for a filter pole outside the unit circle to show.
        const int length = (int) rate;
        const auto input = noise (4, length, 0.5f, 16);

        for (const float quality : { 0.0f, 1.0f })
            for (const auto& settings : filterUses)
            {
                resetParametersToDefaults();
                for (const auto& [id, value] : settings)
                    set (id, value);
                set (Id::playbackQ, quality);
                // Prepared after the parameters are set, so the oversampling and filters are built
                // for this rate and quality.
                processor.prepareToPlay (rate, 512);

                const auto output = render (processor, input, { 512 });
                SCOPED_TRACE (std::to_string ((int) rate) + " Hz, quality " + std::to_string ((int) quality) + ", "
                              + settings.front().first + " " + settings.back().first);
                EXPECT_TRUE (allFinite (output));
                // Uniform noise at 0.5 has an RMS of 0.5/√3, about 0.289. The last quarter must
                // keep above 0.02, so the filters neither blow up nor collapse the signal.
                EXPECT_GT (rms (output, length * 3 / 4, length / 4), 0.02f);
            }
    }
}

namespace
{
struct BurstCase
{
    const char* description;
    float value;
    bool inSidechain;
};

// 1e30 is finite but huge. These cases check large finite bursts as well as NaN and the
// infinities.
const BurstCase burstCases[] = {
    { "NaN in the main input", std::numeric_limits<float>::quiet_NaN(), false },
    { "+inf in the main input", std::numeric_limits<float>::infinity(), false },
    { "-inf in the main input", -std::numeric_limits<float>::infinity(), false },
    { "1e30 in the main input", 1e30f, false },
    { "NaN in the sidechain", std::numeric_limits<float>::quiet_NaN(), true },
    { "+inf in the sidechain", std::numeric_limits<float>::infinity(), true },
    { "-inf in the sidechain", -std::numeric_limits<float>::infinity(), true },
    { "1e30 in the sidechain", 1e30f, true },
};

struct BurstSettings
{
    const char* description;
    Settings settings;
};

// Every state of the chain in use: the detector listening to the sidechain at the highest
// Character and modulating the drive, both filters, and in the first feedback.
const BurstSettings burstSettings[] = {
    { "Transistor with feedback",
      { { Id::extSideChain, 1 },
        { Id::transientShaperCharacter, 3 },
        { Id::attackTime, 1 },
        { Id::releaseTime, 0 },
        { Id::driveModAmount, 1 },
        { Id::morphModAmount, 1 },
        { Id::biasModAmount, 1 },
        { Id::drive, 0.5f },
        { Id::x2, 1 },
        { Id::toneFilterOnOff, 1 },
        { Id::toneFilterCut, 3000 },
        { Id::toneFilterCutMod, 1 },
        { Id::boostAmount, 12 },
        { Id::feedback, 0.4f } } },
    { "Tube",
      { { Id::extSideChain, 1 },
        { Id::transientShaperCharacter, 3 },
        { Id::attackTime, 1 },
        { Id::releaseTime, 0 },
        { Id::driveModAmount, 1 },
        { Id::biasModAmount, 0 },
        { Id::driveModel, 1 },
        { Id::drive, 0.5f },
        { Id::x2, 1 },
        { Id::toneFilterOnOff, 1 },
        { Id::toneFilterCut, 3000 },
        { Id::toneFilterCutMod, 0 } } },
};

// The burst covers samples 10000 to 10099, inside the 512-sample block that starts at 9728.
constexpr int burstStart = 10000, burstLength = 100;
// The first block that starts after the burst, in 512-sample blocks.
constexpr int blockAfterBurst = (burstStart + burstLength + 511) / 512 * 512;
} // namespace

TEST (SignalChainBursts, OutputStaysFiniteAndRecoversFromTheNextBlock)
{
    const int length = 44100;
    const auto clean = noise (4, length, 0.5f, 17);

    for (const auto& [model, settings] : burstSettings)
    {
        // One clean render per setting serves as the loudness reference for all eight burst cases.
        const auto reference = render (*makeProcessor (settings), clean, { 512 });

        for (const auto& burstCase : burstCases)
        {
            SCOPED_TRACE (std::string (burstCase.description) + ", " + model);
            auto input = clean;
            // Sidechain bursts go into channels 2 and 3, main-input bursts into 0 and 1.
            for (int channel = burstCase.inSidechain ? 2 : 0; channel < (burstCase.inSidechain ? 4 : 2); ++channel)
                for (int sample = burstStart; sample < burstStart + burstLength; ++sample)
                    input.setSample (channel, sample, burstCase.value);

            auto output = render (*makeProcessor (settings), input, { 512 });
            // Keeps the contents but trims to the two main channels, so the finiteness check looks
            // only at the processed outputs.
            output.setSize (2, length, true);
            ASSERT_TRUE (allFinite (output));

            // From the next block on it sounds as it would have without the burst.
            const auto loudnessRatio = [&] (int start, int count)
            { return rms (output, start, count) / rms (reference, start, count); };
            // The block right after the burst must come within 10% of the clean loudness, and the
            // whole second half within 1%.
            EXPECT_NEAR (loudnessRatio (blockAfterBurst, 512), 1.0f, 0.1f);
            EXPECT_NEAR (loudnessRatio (length / 2, length / 2), 1.0f, 0.01f);
        }
    }
}

TEST (SignalChainReset, BringsEveryStateBackToWherePreparingLeftIt)
{
    // Without the two filters, whose cutoff ramps start from 22050 Hz after preparing and from
    // where they were after a reset, only the chain's state can tell the two processors apart.
    const Settings settings { { Id::driveModel, 1 },   { Id::drive, 0.8f },    { Id::transientShaperCharacter, 3 },
                              { Id::attackTime, 1 },   { Id::releaseTime, 0 }, { Id::driveModAmount, 1 },
                              { Id::boostAmount, 12 }, { Id::feedback, 0.3f } };
    // Loud noise with a 0.5 offset on every channel pushes the chain's state away from rest before
    // the reset.
    auto used = makeProcessor (settings);
    auto loudWithOffset = noise (4, 8192, 0.9f, 18);
    for (int channel = 0; channel < 4; ++channel)
        juce::FloatVectorOperations::add (loudWithOffset.getWritePointer (channel), 0.5f, 8192);
    render (*used, loudWithOffset, { 512 });

    {
        // The reset itself must not allocate.
        ScopedAllocationCounter counter;
        used->reset();
        EXPECT_EQ (counter.count(), 0);
    }

    const auto input = noise (4, 8192, 0.5f, 19);
    // After the reset, the used processor must render the new input bit for bit like a freshly
    // made one.
    EXPECT_EQ (firstDifference (render (*used, input, { 512 }), render (*makeProcessor (settings), input, { 512 })),
               "");
}

TEST (SignalChainPrepare, RefusesARateThatIsNoRateAndKeepsTheLastValidOne)
{
    // makeProcessor prepares at 44100 Hz, and this lambda prepares again at 48000 Hz. Each call
    // builds a new processor, so cases share no state.
    const auto preparedAt48k = []
    {
        auto processor = makeProcessor ({});
        processor->prepareToPlay (48000, 512);
        return processor;
    };
    const auto input = noise (4, 4096, 0.5f, 20);
    const auto at48k = render (*preparedAt48k(), input, { 512 });

    // Zero, negative, NaN and infinite rates. After each, output must match bit for bit the
    // processor that was only ever prepared at 48000 Hz.
    for (const double rate :
         { 0.0, -44100.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() })
    {
        auto processor = preparedAt48k();
        processor->prepareToPlay (rate, 512);
        EXPECT_EQ (firstDifference (render (*processor, input, { 512 }), at48k), "") << rate << " Hz";
    }
}

TEST (SignalChainTube, DriveSweepLeavesNoStepFarAboveTheSignalsOwn)
{
    // A 60 Hz tone just loud enough to dwell near the tube's work point at its troughs, with
    // Drive automated from 0.2 to 0.3 over two seconds as a host sends it, block by block.
    auto processor = makeProcessor ({ { Id::driveModel, 1 }, { Id::drive, 0.2f } });
    // Two seconds at 44100 Hz on both main channels, with the sidechain silent.
    const int length = 2 * 44100;
    juce::AudioBuffer<float> buffer (4, length);
    buffer.clear();
    for (int channel = 0; channel < 2; ++channel)
        for (int sample = 0; sample < length; ++sample)
            buffer.setSample (channel, sample,
                              0.28f * std::sin (juce::MathConstants<float>::twoPi * 60.0f * (float) sample / 44100.0f));

    juce::MidiBuffer midi;
    for (int start = 0; start < length; start += 512)
    {
        // Drive is set once before each 512-sample block. It starts at 0.2 and ends just under
        // 0.3: the last block starts at 87552, giving about 0.2993.
        setPlain (*processor, Id::drive, 0.2f + 0.1f * (float) start / (float) length);
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), 4, start, juce::jmin (512, length - start));
        processor->processBlock (block, midi);
    }

    // A tone's steps change smoothly; a glitch makes one step, and the one after it, stand out
    // from the steps two samples either side.
    for (int channel = 0; channel < 2; ++channel)
    {
        const float* y = buffer.getReadPointer (channel);
        // The absolute change between a sample and the one before it.
        const auto step = [y] (int sample) { return std::abs (y[sample] - y[sample - 1]); };
        // Each step may be at most twice the larger of the steps two samples either side, plus
        // 1e-4. The loop starts at 3 because step(sample - 2) reads y[sample - 3], and stops so
        // step(sample + 2) stays in range. For the input tone alone the largest step is 0.28 · 2π
        // · 60 / 44100, about 0.0024.
        for (int sample = 3; sample < length - 2; ++sample)
            ASSERT_LE (step (sample), 2.0f * std::max (step (sample - 2), step (sample + 2)) + 1e-4f)
                << "channel " << channel << ", sample " << sample;
    }
}
