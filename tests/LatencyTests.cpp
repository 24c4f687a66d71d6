#include "processor/VelkaronAudioProcessor.h"
#include "support/ProcessorRuns.h"

#include <gtest/gtest.h>

namespace
{
constexpr int impulsePosition = 300;

struct LatencyCase
{
    double rate;
    int playbackQuality;
    int factor;
};

const LatencyCase latencyCases[] = {
    { 44100, 0, 4 }, { 44100, 1, 8 }, { 48000, 0, 4 }, { 48000, 1, 8 }, { 96000, 1, 4 }, { 192000, 1, 4 },
};

void setPlain (VelkaronAudioProcessor& processor, const char* id, float plainValue)
{
    auto* parameter = processor.treeState.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}
} // namespace

// A host delays every other track by the latency the plug-in reports; anything else comb-filters
// a parallel mix.
TEST (Latency, ReportedLatencyIsTheDelayOfAnImpulseAtEveryRateAndFactor)
{
    for (const auto& latencyCase : latencyCases)
    {
        SCOPED_TRACE (juce::String (latencyCase.rate) + " Hz, playback quality " + juce::String (latencyCase.playbackQuality));
        VelkaronAudioProcessor processor;
        processor.initialiseParameters();
        setPlain (processor, "playbackQParam", (float) latencyCase.playbackQuality);
        processor.prepareToPlay (latencyCase.rate, 512);

        auto buffer = impulse (4, 2048, impulsePosition, 0.25f);
        processInBlocks (processor, buffer, 512);
        ASSERT_EQ (processor.oversamplingFactor, latencyCase.factor);

        const int measured = peakPosition (buffer, 0) - impulsePosition;
        EXPECT_EQ (processor.getLatencySamples(), measured);
        EXPECT_EQ (peakPosition (buffer, 1) - impulsePosition, measured);
    }
}
