#pragma once

#include "Vst2Host/Vst2Plugin.h"

// What a VST2 host sees of an effect, as text: identity, channels, flags, latency, tail,
// programs and every parameter with its name, label and display text.
class Vst2Report
{
public:
    // The latency is read with the effect resumed at this rate, as hosts read it.
    static juce::String describe (Vst2Plugin& plugin, double sampleRate);
};
