#include "processor/Parameters.h"
#include "processor/VelkaronAudioProcessor.h"
#include "support/ProcessorRuns.h"

#include <gtest/gtest.h>

namespace Id = ParameterIds;

namespace
{
constexpr int impulsePosition = 300;

struct LatencyCase
{
    double rate;
    int playbackQuality;
    bool offlineFromFirstBlock; // the factor is then chosen on the audio thread, with render quality 1
    int factor;
};

const LatencyCase latencyCases[] = {
    { 44100, 0, false, 4 }, { 44100, 1, false, 8 }, { 48000, 0, false, 4 },
    { 48000, 1, false, 8 }, { 96000, 1, false, 4 }, { 192000, 1, false, 4 },
    { 44100, 0, true, 8 },  { 48000, 0, true, 8 },  { 96000, 0, true, 4 },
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
        SCOPED_TRACE (juce::String (latencyCase.rate) + " Hz, playback quality "
                      + juce::String (latencyCase.playbackQuality)
                      + (latencyCase.offlineFromFirstBlock ? ", offline from the first block" : ""));
        VelkaronAudioProcessor processor;
        processor.presets.initialiseParameters();
        setPlain (processor, Id::playbackQ, (float) latencyCase.playbackQuality);
        setPlain (processor, Id::renderQ, 1.0f);
        processor.setNonRealtime (false);
        processor.prepareToPlay (latencyCase.rate, 512);
        processor.setNonRealtime (latencyCase.offlineFromFirstBlock);

        auto buffer = impulse (4, 2048, impulsePosition, 0.25f);
        processInBlocks (processor, buffer, 512);
        ASSERT_EQ (processor.oversamplingFactor(), latencyCase.factor);

        // A factor chosen while processing reaches the host from the message thread.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
        const int measured = peakPosition (buffer, 0) - impulsePosition;
        EXPECT_EQ (processor.getLatencySamples(), measured);
        EXPECT_EQ (peakPosition (buffer, 1) - impulsePosition, measured);
    }
}
