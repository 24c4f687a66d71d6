#pragma once

#include <JuceHeader.h>

// What hosts show for a parameter's value (generic views, automation lanes) and read back from
// a typed value: the numbers of the editor's value texts, with their units. The value the
// parameter stores is not touched.
class ParameterTexts
{
public:
    using FloatTexts = juce::AudioParameterFloatAttributes;

    // value x 100 %
    static FloatTexts percent();
    // (value - 0.5) x 200 %: the centre reads 0 %
    static FloatTexts centredPercent();
    // (1 - value^2) x 100 %
    static FloatTexts speed();
    // value / 3 x 100 %
    static FloatTexts character();
    // value^2 x 100 %: the resonances
    static FloatTexts squaredPercent();
    // Hz; a typed "k" multiplies by 1000
    static FloatTexts hertz();
    // dB in hundredths, the step of the boost's gain
    static FloatTexts decibels();
    // 10 log10 (value) dB
    static FloatTexts volume();

    // Names for the values 0 and 1 of a two-valued integer parameter.
    static juce::AudioParameterIntAttributes choice (const juce::String& zeroName, const juce::String& oneName);
};
