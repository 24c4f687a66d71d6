#pragma once

#include <JuceHeader.h>

// The circuit symbols beside the drive-model switch: an NPN transistor (25 px) and a
// triode (26 px), each dark when off and lit blue when on; the lit triode's heater glows.
class ModelIconPainter
{
public:
    static void paintTransistor (juce::Graphics& g, bool on);
    static void paintTube (juce::Graphics& g, bool on);

private:
    static void strokeSymbol (juce::Graphics& g, const juce::Path& path, bool on, float thickness);
};
