#pragma once

#include <JuceHeader.h>

#include <functional>

class VelkaronAudioProcessor;

// The texts the value display shows for a knob: a prefix, one number with one decimal
// place and a suffix, made from the knob's own value or from its parameter's.
namespace ValueTexts
{
using Text = std::function<juce::String (float sliderValue)>;

juce::String number (float value);

// The knob's value as a percentage.
Text percent (const char* prefix, const char* suffix);

// The knob's value around its middle, from -100 % to 100 %.
Text bipolarPercent (const char* prefix);

// A resonance knob: its value squared, as a percentage.
Text resonance();

// The cutoff as the oversampled filter tunes it.
Text cutoff (const VelkaronAudioProcessor& processor, const juce::AudioParameterFloat& cutoffParameter);

// A filter's prewarped cutoff at the processor's rate and oversampling factor.
float shownCutoff (float cutoff, int oversamplingFactor, double sampleRate);
} // namespace ValueTexts
