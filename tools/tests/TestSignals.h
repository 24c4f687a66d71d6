/*
 * Signal helpers shared by the tests: repeatable noise, a check that every sample is finite, and
 * the largest sample difference between two buffers.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>

// Uniform noise at -12 dBFS peak, different in every channel, the same for the same seed.
inline juce::AudioBuffer<float> noise (int channels, int length, juce::int64 seed)
{
    constexpr float peak = 0.25f;
    // A single seeded generator fills the channels one after another, so the channels differ from
    // each other while the same seed repeats the whole buffer.
    juce::Random random (seed);
    juce::AudioBuffer<float> buffer (channels, length);

    for (int channel = 0; channel < channels; ++channel)
        for (int sample = 0; sample < length; ++sample)
            buffer.setSample (channel, sample, peak * (2.0f * random.nextFloat() - 1.0f));

    return buffer;
}

inline bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    // Returns at the first NaN or infinity found.
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int sample = 0; sample < buffer.getNumSamples(); ++sample)
            if (! std::isfinite (buffer.getSample (channel, sample)))
                return false;

    return true;
}

// The largest difference between two signals of the same shape.
inline float maxDifference (const juce::AudioBuffer<float>& first, const juce::AudioBuffer<float>& second)
{
    // Checked only in debug builds.
    jassert (first.getNumChannels() == second.getNumChannels() && first.getNumSamples() == second.getNumSamples());
    // Starting from 0 makes empty buffers report a difference of 0.
    float largest = 0.0f;

    for (int channel = 0; channel < first.getNumChannels(); ++channel)
        for (int sample = 0; sample < first.getNumSamples(); ++sample)
            largest = std::max (largest,
                                std::abs (first.getSample (channel, sample) - second.getSample (channel, sample)));

    return largest;
}
