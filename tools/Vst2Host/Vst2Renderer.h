#pragma once

#include "VelkaronHost/BlockSizeSequence.h"
#include "Vst2Host/Vst2Plugin.h"

#include <juce_audio_basics/juce_audio_basics.h>

// Drives a VST2 effect through a whole signal as a host's engine does: prepared (resumed) for
// the rate and the longest block, fed block by block through processReplacing, suspended at the
// end. The main signal feeds the effect's first two inputs, the sidechain the next two.
class Vst2Renderer
{
public:
    struct Settings
    {
        double sampleRate = 44100.0;
        Vst2Plugin::Offline offline = Vst2Plugin::Offline::never;
    };

    Vst2Renderer (Vst2Plugin& plugin, Settings settings, BlockSizeSequence blockSizes);

    // Returns the effect's outputs, as long as `main`. A mono signal feeds both inputs of its
    // pair; a sidechain with no channels, or one that ends early, is silence.
    juce::AudioBuffer<float> render (const juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain);

private:
    static void copyInto (juce::AudioBuffer<float>& inputs, int firstChannel, const juce::AudioBuffer<float>& signal);

    Vst2Plugin& plugin;
    Settings settings;
    BlockSizeSequence blockSizes;
};
