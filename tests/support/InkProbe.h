#pragma once

#include <JuceHeader.h>

// Where text (or anything else) was drawn on a plain background: the pixels of a picture that
// differ clearly from that background. Pictures are painted off screen at a scale; places are
// in the painted component's own pixels.
class InkProbe
{
public:
    InkProbe (juce::Image picture, float scale, juce::Colour background);

    // The component's own paint, without its children.
    static InkProbe ofPaint (juce::Component& component, float scale, juce::Colour background);

    // The component with its children, as a snapshot shows it.
    static InkProbe ofSnapshot (juce::Component& component, float scale, juce::Colour background);

    // The smallest rectangle around every inked pixel inside area; empty when there is none.
    juce::Rectangle<float> within (juce::Rectangle<int> area) const;

private:
    bool isInk (int x, int y) const;

    juce::Image picture;
    float scale;
    juce::Colour background;
};
