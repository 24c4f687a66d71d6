#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

// A signal on disk. WAV (and the other formats JUCE reads) carries its own rate and channel
// count; raw files (".raw", ".f32") are interleaved stereo 32-bit floats in the machine's
// byte order, at a rate the caller states. Written WAV files are 32-bit float, so nothing is
// clipped or rounded.
struct AudioFile
{
    // Throws std::runtime_error when the file cannot be read.
    static AudioFile read (const juce::File& file, double rawSampleRate);

    // Throws std::runtime_error when the file cannot be written.
    void write (const juce::File& file) const;

    static bool isRaw (const juce::File& file);

    juce::AudioBuffer<float> samples;
    double sampleRate = 0.0;
};
