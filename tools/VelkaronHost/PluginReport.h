#pragma once

#include "VelkaronHost/HostedPlugin.h"

// What a host sees of a plug-in, as text: identity, buses, latency, tail, programs and parameters.
class PluginReport
{
public:
    // Latency and tail are read with the plug-in active at this rate, as a host reads them.
    static constexpr double sampleRate = 44100.0;
    static constexpr int blockSize = 512;

    static juce::String describe (HostedPlugin& plugin);

private:
    static juce::String describeIdentity (const juce::PluginDescription& description);
    static juce::String describeBuses (const juce::AudioProcessor& processor);
    static juce::String describeTiming (juce::AudioProcessor& processor);
    static juce::String describePrograms (juce::AudioPluginInstance& instance);
    static juce::String describeParameters (const juce::AudioPluginInstance& instance);
};
