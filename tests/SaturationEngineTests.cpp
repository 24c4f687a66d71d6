/*
 * Checks that SaturationEngine, driven directly, reproduces the plug-in processor's output and
 * modulation display sums. It also checks that the output does not depend on how the stream is cut
 * into blocks, on a second channel, or on state left from before reset() or a second prepare().
 * Every check renders through render(), which feeds the engine in place block by block with the
 * same pointers as audio and detector input. Renders are compared sample by sample with
 * firstDifference(). Each render gets its own freshly prepared engine unless a test means to carry
 * state across.
 */
#include "processor/VelkaronAudioProcessor.h"
#include "processor/engine/SaturationEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace Id = ParameterIds;
using Channels = std::vector<std::vector<float>>;

// Noise in bursts that decay, so the transient detector has onsets to follow.
Channels bursts (int numChannels, int length, int seed)
{
    // The seed makes the noise repeatable, so two calls with the same seed give identical input;
    // channels draw from the one generator in turn and so differ.
    juce::Random random (seed);
    Channels channels ((size_t) numChannels, std::vector<float> ((size_t) length));
    // A new burst starts every 4410 samples at up to 0.5 in magnitude and falls by a factor of e
    // every 400 samples; e.g. sample 4810 is 400 into its burst, so its bound is 0.5 * e^-1, about
    // 0.18.
    for (auto& channel : channels)
        for (int sample = 0; sample < length; ++sample)
            channel[(size_t) sample] = 0.5f * (random.nextFloat() * 2.0f - 1.0f)
                                       * std::exp (-(float) (sample % 4410) / 400.0f);
    return channels;
}

Channels silence (int numChannels, int length)
{
    return Channels ((size_t) numChannels, std::vector<float> ((size_t) length, 0.0f));
}

// The processed channels, plus the sums returned by the last block only, since each block's sums
// overwrite the previous ones.
struct Render
{
    Channels output;
    ModulationSums lastSums;
};

// Runs the channels through the engine in blocks of the given lengths, cycling, after a first
// block of firstBlockLength samples if that is not 0; each detector listens to its own channel.
Render render (SaturationEngine& engine, Channels channels, const std::vector<int>& blockLengths,
               const BlockParameters& parameters, int firstBlockLength = 0)
{
    // Denormal handling changes float results, so it is fixed for the whole render.
    juce::ScopedNoDenormals noDenormals;
    // Channels arrive by value and are processed in place, so the caller's input stays untouched;
    // every channel must be as long as channel 0.
    const int length = (int) channels[0].size();
    const int numChannels = (int) channels.size();
    ModulationSums sums;
    int start = 0;
    // block counts the first block too, so with firstBlockLength set the cycle resumes at
    // blockLengths[1]; e.g. {32, 96} after a first block of 100 gives 100, 96, 32, 96 and so on.
    for (size_t block = 0; start < length; ++block)
    {
        const int wanted = start == 0 && firstBlockLength > 0 ? firstBlockLength
                                                              : blockLengths[block % blockLengths.size()];
        // The last block is cut to what is left: 8192 samples in cycles of {512, 77, 32} make 13
        // full cycles (8073 samples) and then a 512 cut to 119.
        const int blockLength = std::min (wanted, length - start);
        // Unused slots stay null; with one channel io[1], and so the second detector pointer, is
        // null.
        std::array<float*, SaturationEngine::maxChannels> io {};
        for (int channel = 0; channel < numChannels; ++channel)
            io[(size_t) channel] = channels[(size_t) channel].data() + start;
        // The detector pointers alias the audio pointers, so each detector reads the very block
        // being processed in place.
        const std::array<const float*, SaturationEngine::maxChannels> detector { io[0], io[1] };
        sums = engine.process (io.data(), detector.data(), numChannels, blockLength, parameters);
        start += blockLength;
    }
    return { std::move (channels), sums };
}

// Lets each render start from a fresh engine prepared at the given rate and factor.
std::unique_ptr<SaturationEngine> preparedEngine (double rate, int factor)
{
    auto engine = std::make_unique<SaturationEngine>();
    engine->prepare (rate, factor);
    return engine;
}

// Where two renders first differ, or nothing when they are the same.
std::string firstDifference (const Channels& a, const Channels& b)
{
    // Walks the shape of a, so b needs at least as many channels and samples; the empty result
    // lets tests compare against "" and still print the location on failure.
    for (size_t channel = 0; channel < a.size(); ++channel)
        for (size_t sample = 0; sample < a[channel].size(); ++sample)
            if (a[channel][sample] != b[channel][sample])
                return "channel " + std::to_string (channel) + ", sample " + std::to_string (sample);
    return {};
}

// One processor configuration: settings are plain parameter values by id, turned into the
// normalised range with convertTo0to1 before being set, and playbackQuality is applied to
// playbackQ.
struct EngineCase
{
    const char* description;
    double rate;
    int playbackQuality;
    std::vector<std::pair<const char*, float>> settings;
};

// An empty settings list leaves every parameter at its default.
const EngineCase engineCases[] = {
    { "defaults", 44100.0, 0, {} },
    { "Tube x2 with feedback, 8x",
      44100.0,
      1,
      { { Id::driveModel, 1 }, { Id::drive, 0.6f }, { Id::x2, 1 }, { Id::feedback, 0.3f } } },
    { "Transistor Alt. x2, post filter and modulation, 48 kHz",
      48000.0,
      0,
      { { Id::drive, 0.7f },
        { Id::x2, 1 },
        { Id::enablePuncher2, 1 },
        { Id::toneFilterOnOff, 1 },
        { Id::toneFilterCut, 2000 },
        { Id::attackTime, 1 },
        { Id::driveModAmount, 1 },
        { Id::morphModAmount, 0.8f },
        { Id::toneFilterCutMod, 0.9f } } },
};

TEST (SaturationEngine, AloneGivesTheProcessorsOutputAndDisplaySums)
{
    const auto input = bursts (2, 8192, 1);
    const std::vector<int> blockLengths { 512, 77, 32 };

    for (const auto& engineCase : engineCases)
    {
        SCOPED_TRACE (engineCase.description);
        // A fresh processor per case, with every parameter forced back to its default first, so
        // only the case's settings differ.
        VelkaronAudioProcessor processor;
        for (auto* parameter : processor.getParameters())
            parameter->setValueNotifyingHost (parameter->getDefaultValue());
        auto settings = engineCase.settings;
        settings.emplace_back (Id::playbackQ, (float) engineCase.playbackQuality);
        for (const auto& [id, value] : settings)
        {
            auto* parameter = processor.treeState.getParameter (id);
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        }
        processor.prepareToPlay (engineCase.rate, 512);

        // Four channels, the last two silent; only the first two are compared.
        juce::AudioBuffer<float> buffer (4, 8192);
        buffer.clear();
        for (int channel = 0; channel < 2; ++channel)
            buffer.copyFrom (channel, 0, input[(size_t) channel].data(), 8192);
        juce::MidiBuffer midi;
        for (int start = 0, block = 0; start < 8192; ++block)
        {
            const int length = std::min (blockLengths[(size_t) block % blockLengths.size()], 8192 - start);
            // This buffer refers to buffer's own samples from start, so processBlock writes its
            // result into buffer in place.
            juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), 4, start, length);
            processor.processBlock (view, midi);
            start += length;
        }

        // The engine uses the processor's own oversampling factor, its final parameter snapshot
        // and the same block lengths, so both paths see identical cuts.
        const auto engine = preparedEngine (engineCase.rate, processor.oversamplingFactor());
        const auto rendered = render (*engine, input, blockLengths, processor.parameters.snapshot());

        Channels processed;
        for (int channel = 0; channel < 2; ++channel)
            processed.emplace_back (buffer.getReadPointer (channel), buffer.getReadPointer (channel) + 8192);
        EXPECT_EQ (firstDifference (rendered.output, processed), "");
        // Exact float equality: the display values the processor stores after its last block must
        // be the engine's last-block sums.
        EXPECT_EQ (rendered.lastSums.drive, processor.driveModDisplay.load());
        EXPECT_EQ (rendered.lastSums.morph, processor.morphModDisplay.load());
        EXPECT_EQ (rendered.lastSums.bias, processor.biasModDisplay.load());
        EXPECT_EQ (rendered.lastSums.toneFilterCut, processor.toneFilterCutModDisplay.load());
    }
}

BlockParameters withFeedback()
{
    BlockParameters parameters;
    parameters.drive = 0.6f;
    parameters.morph = 0.4f;
    parameters.feedback = 0.3f;
    parameters.toneFilterOnOff = true;
    parameters.toneFilterCut = 3000.0f;
    return parameters;
}

BlockParameters tubeX2()
{
    BlockParameters parameters;
    parameters.driveModel = 1;
    parameters.drive = 0.6f;
    parameters.x2 = true;
    parameters.attackTime = 1.0f;
    parameters.driveModAmount = 1.0f;
    return parameters;
}

TEST (SaturationEngine, SplittingIntoOtherHostBlocksGivesTheSameOutput)
{
    // A first block of 100 samples brings every ramp to its target; from there on the way the
    // host cuts its blocks must not matter. Vectorised loops may round the last digit of a
    // shaper differently for a sub-block cut short.
    juce::Random random (2);
    // Three tiny blocks, then 48 lengths from 1 to 2048, since nextInt (2048) gives 0 to 2047.
    std::vector<int> randomLengths { 1, 1, 3 };
    for (int block = 0; block < 48; ++block)
        randomLengths.push_back (1 + random.nextInt (2048));

    const auto input = bursts (2, 16384, 3);
    for (const auto& parameters : { withFeedback(), tubeX2() })
    {
        // Each call prepares a new engine, so the three renders share no state and differ only in
        // their cuts after the common 100-sample first block.
        const auto renderIn = [&] (const std::vector<int>& blockLengths)
        { return render (*preparedEngine (44100.0, 4), input, blockLengths, parameters, 100).output; };
        const auto reference = renderIn ({ 512 });
        // Every length here is a multiple of 32, and this render is held to exact equality, while
        // the random partition only has to lie within 1e-5.
        const auto wholeSubBlocks = renderIn ({ 32, 96, 1024, 64, 2048, 160 });
        const auto randomPartition = renderIn (randomLengths);

        EXPECT_EQ (firstDifference (wholeSubBlocks, reference), "");
        // ASSERT_NEAR stops at the first sample off by more than 1e-5, so one failure is reported
        // rather than thousands.
        for (size_t channel = 0; channel < 2; ++channel)
            for (size_t sample = 0; sample < reference[channel].size(); ++sample)
                ASSERT_NEAR (randomPartition[channel][sample], reference[channel][sample], 1e-5f)
                    << "channel " << channel << ", sample " << sample;
    }
}

TEST (SaturationEngine, AMonoStreamSoundsAsTheFirstChannelOfAStereoOne)
{
    const auto input = bursts (2, 4096, 4);
    for (const auto& parameters : { withFeedback(), tubeX2() })
    {
        // Both renders use the same blocks, so only the presence of the second channel differs.
        const auto stereo = render (*preparedEngine (44100.0, 8), input, { 512, 77 }, parameters).output;
        // A one-channel stream holding a copy of the left input; the engine then runs with a null
        // second detector.
        const auto mono = render (*preparedEngine (44100.0, 8), { input[0] }, { 512, 77 }, parameters).output;
        // Comparing only with stereo[0] means the right channel must not reach the left.
        EXPECT_EQ (firstDifference (mono, { stereo[0] }), "");
    }
}

TEST (SaturationEngine, ResetClearsTheChainAndZeroesOnlyTheDriveAndBias)
{
    // Each engine first runs a 500-sample block, which brings every ramp to its target, then is
    // reset and runs the same stream. The one that ran loud with full drive and bias must sound
    // as the one that ran silent with none (so drive, bias and every state went back to nothing),
    // but not as the one that ran at another mix (the mix ramp is left where it was).
    const auto loud = bursts (2, 500, 5);
    const auto quiet = silence (2, 500);
    const auto input = bursts (2, 4096, 6);

    for (const int model : { 0, 1 })
    {
        SCOPED_TRACE (model == 0 ? "Transistor" : "Tube");
        BlockParameters parameters;
        parameters.driveModel = model;
        parameters.drive = 1.0f;
        parameters.bias = 0.8f;
        parameters.feedback = 0.5f;
        parameters.mix = 0.3f;
        // Keeps feedback and mix from parameters, so the silent warm-up differs from the loud one
        // only in drive, bias and input.
        auto noDriveOrBias = parameters;
        noDriveOrBias.drive = 0.0f;
        noDriveOrBias.bias = 0.0f;
        // Differs from noDriveOrBias only in mix; the inequality below shows the comparison can
        // see a mix that survived reset.
        auto otherMix = noDriveOrBias;
        otherMix.mix = 0.8f;

        const auto afterReset = [&] (const Channels& first, const BlockParameters& firstParameters)
        {
            auto engine = preparedEngine (44100.0, 4);
            // One 500-sample block whose output is thrown away.
            render (*engine, first, { 500 }, firstParameters);
            engine->reset();
            // After reset the stream always uses parameters, so only the history before reset
            // differs between the three runs.
            return render (*engine, input, { 512 }, parameters).output;
        };

        const auto used = afterReset (loud, parameters);
        EXPECT_EQ (firstDifference (used, afterReset (quiet, noDriveOrBias)), "");
        EXPECT_NE (firstDifference (used, afterReset (quiet, otherMix)), "");
    }
}

TEST (SaturationEngine, PreparingAgainStartsANewStream)
{
    // The Tube model without morph: the two ramps that only construction sets play no part.
    auto parameters = tubeX2();
    parameters.bias = 0.5f;
    parameters.feedback = 0.3f;
    parameters.mix = 0.5f;
    parameters.toneFilterOnOff = true;
    parameters.toneFilterCut = 2000.0f;
    parameters.driveFilterCut = 3000.0f;
    // before moves drive, bias, mix and both filter cuts away from parameters, so their ramps sit
    // elsewhere when prepare is called again.
    auto before = parameters;
    before.drive = 1.0f;
    before.bias = 0.1f;
    before.mix = 0.2f;
    before.toneFilterCut = 500.0f;
    before.driveFilterCut = 800.0f;

    const auto input = bursts (2, 4096, 7);
    auto used = preparedEngine (44100.0, 4);
    // Six 500-sample blocks at 44.1 kHz and factor 4 leave state that the new prepare must
    // discard.
    render (*used, bursts (2, 3000, 8), { 500 }, before);
    // Re-prepared at another rate and factor, then compared bit for bit with an engine prepared
    // only once with those.
    used->prepare (48000.0, 8);

    EXPECT_EQ (firstDifference (render (*used, input, { 512 }, parameters).output,
                                render (*preparedEngine (48000.0, 8), input, { 512 }, parameters).output),
               "");
}

} // namespace
