#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The programs of a hosted VST3 as a host's program scan sees them: through the plug-in's unit
// information, which JUCE's hosting reads only for plug-ins that switch programs by a parameter.
class Vst3Programs
{
public:
    // The names in every program list, in order; none for a plug-in that is no VST3.
    static juce::StringArray names (juce::AudioPluginInstance& plugin);
};
