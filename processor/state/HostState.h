#pragma once

#include <JuceHeader.h>

class VelkaronAudioProcessor;

// The state the host keeps in its project: the preset reference and every parameter's
// normalised value, as one line of XML in the framework's binary wrapper.
class HostState
{
public:
    static void write (const VelkaronAudioProcessor& processor, juce::MemoryBlock& destData);

    // Applies a block written by write(); anything else leaves the processor as it was.
    static void read (VelkaronAudioProcessor& processor, const void* data, int sizeInBytes);

    // The highest preset index a state can set.
    static constexpr int maximumPresetIndex = 500;
};
