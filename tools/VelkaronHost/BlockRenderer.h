#pragma once

#include "VelkaronHost/BlockSizeSequence.h"

#include <juce_audio_processors/juce_audio_processors.h>

// Drives a processor through a whole signal the way a host's audio engine does: prepared
// for the rate and the longest block, flagged real-time or offline, then fed block by block
// in place, with the sidechain in the channels of the second input bus.
class BlockRenderer
{
public:
    struct Settings
    {
        double sampleRate = 44100.0;
        bool offline = false;
        // Flagged offline only once blocks run, prepared as for real-time playback: how DAWs
        // start an export.
        bool offlineFromFirstBlock = false;
    };

    BlockRenderer (juce::AudioProcessor& processor, Settings settings, BlockSizeSequence blockSizes);

    // Returns the main output, as long as `main`. A mono signal feeds every channel of its
    // bus; a sidechain with no channels, or one that ends early, is silence.
    juce::AudioBuffer<float> render (const juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain);

private:
    void copyIntoBus (juce::AudioBuffer<float>& work, int busIndex, const juce::AudioBuffer<float>& signal) const;
    void processInBlocks (juce::AudioBuffer<float>& work);

    juce::AudioProcessor& processor;
    Settings settings;
    BlockSizeSequence blockSizes;
};
