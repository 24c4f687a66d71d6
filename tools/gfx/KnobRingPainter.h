#pragma once

#include <JuceHeader.h>

// The static ring picture under the plain knobs: a tick scale, the groove the value arc
// runs in, and a shaded knob body with a concave cap (where the modulation arc shows).
// Drawn in the knob's own pixels; the caller scales the context for 2x.
class KnobRingPainter
{
public:
    struct Geometry
    {
        float size;         // the knob's width and height
        float grooveRadius; // midway between the value arcs of the two insets
        float grooveWidth;
        float bodyRadius;
        float capRadius;
        float tickInner;
        float tickOuter;
        int ticks;
    };

    static const Geometry large; // 60 px knobs
    static const Geometry small; // 44 px knobs

    static void paint (juce::Graphics& g, const Geometry& geometry);

private:
    static void paintTicks (juce::Graphics& g, juce::Point<float> centre, const Geometry& geometry);
    static void paintBody (juce::Graphics& g, juce::Point<float> centre, const Geometry& geometry);
};
