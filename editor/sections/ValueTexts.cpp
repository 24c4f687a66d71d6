/*
 * Builds the value display's texts as closures, each formatting its number with one decimal place.
 */
#include "editor/sections/ValueTexts.h"

#include "processor/VelkaronAudioProcessor.h"

#include <cmath>

namespace ValueTexts
{
juce::String number (float value) { return juce::String (value, 1); }

Text percent (const char* prefix, const char* suffix)
{
    // The pointers are captured, not the characters, so they must outlive the text; string
    // literals do.
    return [prefix, suffix] (float v) { return prefix + number (v * 100.0f) + suffix; };
}

Text bipolarPercent (const char* prefix)
{
    return [prefix] (float v) { return prefix + number ((v - 0.5f) * 200.0f) + " %"; };
}

Text resonance()
{
    // 0.5 shows 0.5 × 0.5 × 100 = 25.0%.
    return [] (float v) { return "RES: " + number (v * v * 100.0f) + "%"; };
}

Text cutoff (const VelkaronAudioProcessor& processor, const juce::AudioParameterFloat& cutoffParameter)
{
    return [&processor, &cutoffParameter] (float)
    {
        const auto shown = shownCutoff (cutoffParameter.get(), processor.oversamplingFactor(),
                                        processor.getSampleRate());
        return "FREQ: " + number (shown) + " Hz";
    };
}

float shownCutoff (float cutoff, int oversamplingFactor, double sampleRate)
{
    // Before a host has told a rate the prewarping is unknown; it vanishes as the rate grows.
    if (sampleRate <= 0.0)
        return cutoff;

    // The result is 2/k · tan (k · cutoff / 2): at 44100 Hz without oversampling, 20000 shows
    // about 20350 Hz, while low cutoffs stay close to their own value.
    const auto k = (float) (1.0 / (oversamplingFactor * sampleRate));
    const auto t = std::tan (0.5f * k * cutoff);
    return t * (2.0f / k);
}
} // namespace ValueTexts
