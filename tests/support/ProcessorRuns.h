#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <cstring>

// Runs a whole buffer through a processor in place, in blocks of blockSize samples, as a
// host's audio thread does.
inline void processInBlocks (juce::AudioProcessor& processor, juce::AudioBuffer<float>& buffer, int blockSize)
{
    juce::MidiBuffer midi;
    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start,
                                        juce::jmin (blockSize, buffer.getNumSamples() - start));
        processor.processBlock (block, midi);
    }
}

// Silence with one sample of `amplitude` at `position` in the first two channels.
inline juce::AudioBuffer<float> impulse (int channels, int length, int position, float amplitude)
{
    juce::AudioBuffer<float> buffer (channels, length);
    buffer.clear();
    for (int channel = 0; channel < juce::jmin (2, channels); ++channel)
        buffer.setSample (channel, position, amplitude);
    return buffer;
}

// The index of the sample of largest magnitude in one channel.
inline int peakPosition (const juce::AudioBuffer<float>& buffer, int channel)
{
    int peak = 0;
    for (int sample = 1; sample < buffer.getNumSamples(); ++sample)
        if (std::abs (buffer.getSample (channel, sample)) > std::abs (buffer.getSample (channel, peak)))
            peak = sample;
    return peak;
}

// Bitwise equality of every sample, as two renders of one project must have.
inline bool identical (const juce::AudioBuffer<float>& first, const juce::AudioBuffer<float>& second)
{
    if (first.getNumChannels() != second.getNumChannels() || first.getNumSamples() != second.getNumSamples())
        return false;
    for (int channel = 0; channel < first.getNumChannels(); ++channel)
        if (std::memcmp (first.getReadPointer (channel), second.getReadPointer (channel),
                         sizeof (float) * (size_t) first.getNumSamples())
            != 0)
            return false;
    return true;
}
