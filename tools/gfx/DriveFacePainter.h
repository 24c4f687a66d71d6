#pragma once

#include <JuceHeader.h>

// The drive knob's 240-pixel face. The value arc (radius 83) runs in a clear groove and
// the modulation ring (radius 49) on a plain seat; the emblem, a waveform saturating
// into its rails, stays inside both. The three faces differ in emblem and light.
class DriveFacePainter
{
public:
    enum class Face
    {
        normal,
        x2,
        bypassed
    };

    static void paint (juce::Graphics& g, Face face);

private:
    static void paintPlate (juce::Graphics& g, Face face);
    static void paintScale (juce::Graphics& g, Face face);
    static void paintBody (juce::Graphics& g, Face face);
    static void paintWell (juce::Graphics& g, Face face);
    static void paintEmblem (juce::Graphics& g, Face face);

    static juce::Colour emblemColour (Face face);
    static juce::Path waveform (float drive, float width, float height, float phase);
};
