#pragma once

#include <JuceHeader.h>

// The vector parts of every knob: the value arc with its dot, and the thinner
// modulation arcs. Angles are radians, clockwise from 12 o'clock; the knob pictures
// themselves never rotate.
namespace KnobPainting
{
inline constexpr float twelveOClock = 6.2831855f;
inline constexpr float quarterTurn = 1.5707964f;

struct ValueArc
{
    juce::Point<float> centre;
    float radius = 0.0f;
    float startAngle = 0.0f; // where the arc begins: the travel's start, or 12 o'clock when bipolar
    float valueAngle = 0.0f; // where it ends, and where the dot sits
};

// The arc's circle inside the knob area inset by `inset` on every side.
ValueArc valueArc (int x, int y, int width, int height, int inset, float sliderPosition, float rotaryStartAngle,
                   float rotaryEndAngle, bool bipolar);

void strokeValueArc (juce::Graphics& g, const ValueArc& arc, juce::Colour colour);
void fillValueDot (juce::Graphics& g, const ValueArc& arc, juce::Colour colour);

// The centre and size q of the area inset by 10 in which the modulation arcs lie.
struct ModulationArea
{
    juce::Point<float> centre;
    float size = 0.0f;
};

ModulationArea modulationArea (int x, int y, int width, int height);

// angle + modulation × travel, kept within the travel.
float modulatedAngle (float angle, float modulation, float rotaryStartAngle, float rotaryEndAngle);

void strokeArc (juce::Graphics& g, juce::Point<float> centre, float radius, float fromAngle, float toAngle,
                juce::Colour colour, float thickness, juce::PathStrokeType::EndCapStyle ends);
} // namespace KnobPainting
