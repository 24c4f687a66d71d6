#include "processor/VelkaronAudioProcessor.h"
#include "support/AllocationCounter.h"
#include "support/ProcessorRuns.h"

#include <gtest/gtest.h>

// Hosts flag an export as offline without preparing the plug-in again: a VST3 host sets the
// process mode of its blocks, JUCE's VST2 client asks the host at the first block it processes.
namespace
{
constexpr double rate = 44100.0;
constexpr int blockSize = 512;

juce::AudioBuffer<float> noise (int length)
{
    juce::AudioBuffer<float> buffer (4, length);
    juce::Random random (31);
    for (int channel = 0; channel < 2; ++channel)
        for (int sample = 0; sample < length; ++sample)
            buffer.setSample (channel, sample, 0.5f * (2.0f * random.nextFloat() - 1.0f));
    for (int channel = 2; channel < 4; ++channel)
        buffer.clear (channel, 0, length);
    return buffer;
}

class OfflineRender : public ::testing::Test
{
protected:
    // Driven hard, so that the factor shows clearly in the output.
    static void configure (VelkaronAudioProcessor& processor, int playbackQuality, int renderQuality)
    {
        processor.presets.initialiseParameters();
        const auto& p = processor.parameters;
        using Setting = std::pair<juce::RangedAudioParameter*, float>;
        for (const auto& [parameter, plainValue] : { Setting { p.driveParam, 0.8f }, Setting { p.x2Param, 1.0f },
                                                     Setting { p.playbackQParam, (float) playbackQuality },
                                                     Setting { p.renderQParam, (float) renderQuality } })
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }

    // An export as a host starts it: prepared for real-time playback, offline from the first block.
    juce::AudioBuffer<float> exportOffline (const juce::AudioBuffer<float>& input)
    {
        exporter.setNonRealtime (false);
        exporter.prepareToPlay (rate, blockSize);
        exporter.setNonRealtime (true);
        auto output = input;
        processInBlocks (exporter, output, blockSize);
        return output;
    }

    // Real-time playback of the exporter after it was prepared last.
    void playBack (const juce::AudioBuffer<float>& input)
    {
        exporter.setNonRealtime (false);
        auto played = input;
        processInBlocks (exporter, played, blockSize);
    }

    // What the render quality sounds like: the same settings played in real time at that quality.
    juce::AudioBuffer<float> playedAtHighQuality (const juce::AudioBuffer<float>& input)
    {
        VelkaronAudioProcessor player;
        configure (player, 1, 0);
        player.prepareToPlay (rate, blockSize);
        auto output = input;
        processInBlocks (player, output, blockSize);
        return output;
    }

    void SetUp() override { configure (exporter, 0, 1); }

    VelkaronAudioProcessor exporter;
    const juce::AudioBuffer<float> input = noise (8192);
};
} // namespace

TEST_F (OfflineRender, AnExportFlaggedOfflineAtItsFirstBlockUsesTheRenderQuality)
{
    const auto exported = exportOffline (input);

    EXPECT_EQ (exporter.oversamplingFactor(), 8);
    EXPECT_TRUE (identical (exported, playedAtHighQuality (input)));
}

// As a user works: plays the project, exports it, plays again and exports again.
TEST_F (OfflineRender, TwoExportsWithPlaybackBetweenThemAreIdentical)
{
    playBack (input);
    const auto first = exportOffline (input);

    playBack (input);
    EXPECT_EQ (exporter.oversamplingFactor(), 4) << "playback returns to the playback quality";

    EXPECT_TRUE (identical (first, exportOffline (input)));
}

TEST_F (OfflineRender, PlaybackQualityChangesDuringAnExportChangeNothing)
{
    playBack (input);
    const auto undisturbed = exportOffline (input);

    exporter.prepareToPlay (rate, blockSize);
    exporter.setNonRealtime (true);
    auto disturbed = input;
    juce::AudioBuffer<float> firstHalf (disturbed.getArrayOfWritePointers(), 4, 0, 4096);
    juce::AudioBuffer<float> secondHalf (disturbed.getArrayOfWritePointers(), 4, 4096, 4096);
    processInBlocks (exporter, firstHalf, blockSize);
    exporter.parameters.playbackQParam->setValueNotifyingHost (1.0f);
    processInBlocks (exporter, secondHalf, blockSize);

    EXPECT_TRUE (identical (undisturbed, disturbed));
}

TEST_F (OfflineRender, SwitchingBetweenPlaybackAndExportAllocatesNothing)
{
    exportOffline (input);
    auto buffer = noise (blockSize);
    juce::MidiBuffer midi;

    ScopedAllocationCounter counter;
    for (const bool offline : { false, true, false, true })
    {
        exporter.setNonRealtime (offline);
        exporter.processBlock (buffer, midi);
        EXPECT_EQ (exporter.oversamplingFactor(), offline ? 8 : 4);
    }
    EXPECT_EQ (counter.count(), 0);
}
