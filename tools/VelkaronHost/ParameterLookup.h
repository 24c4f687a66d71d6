#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Finds a hosted plug-in's parameter by its host ID (the number a VST3 host sees) or by the
// plug-in's own text ID ("driveParam"), which JUCE's VST3 client turns into that number.
class ParameterLookup
{
public:
    // nullptr when no parameter has that ID.
    static juce::HostedAudioProcessorParameter* find (const juce::AudioPluginInstance& plugin, const juce::String& id);

    // The VST3 parameter ID that JUCE's VST3 client gives a parameter with this text ID: its
    // string hash with the top bit cleared (the client's default, for hosts that refuse
    // negative IDs).
    static juce::String vst3IdFor (const juce::String& pluginParameterId);
};
