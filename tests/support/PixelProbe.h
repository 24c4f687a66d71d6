#pragma once

#include <JuceHeader.h>

#include <gtest/gtest.h>

// Paints a component off screen (no display needed) at a magnified scale and reads its
// pixels back in the component's own coordinates, so that checks at a knob's arc or dot
// do not hinge on anti-aliasing at a single pixel.
class PixelProbe
{
public:
    explicit PixelProbe (juce::Component& component, float scale = 4.0f);

    juce::Colour at (juce::Point<float> position) const;

    // On the circle around centre; angles clockwise from 12 o'clock, as the knobs use them.
    juce::Colour atAngle (juce::Point<float> centre, float radius, float angle) const;

    // Opaque and within a few steps per channel of the expected colour.
    static ::testing::AssertionResult shows (juce::Colour actual, juce::Colour expected);

private:
    juce::Image image;
    float scale;
};
