#pragma once

#include <JuceHeader.h>

// Small drawing steps shared by the picture painters. Angles are radians clockwise from
// 12 o'clock, as the knobs' arcs use them.
namespace PaintingHelpers
{
inline constexpr float travelStart = 1.2f * juce::MathConstants<float>::pi;
inline constexpr float travelEnd = 2.8f * juce::MathConstants<float>::pi;

juce::Point<float> polar (juce::Point<float> centre, float radius, float angle);

juce::Path arc (juce::Point<float> centre, float radius, float fromAngle, float toAngle);

void strokeRadial (juce::Graphics& g, juce::Point<float> centre, float innerRadius, float outerRadius, float angle,
                   float thickness);

// A vertical gradient from `top` to `bottom` across a disc.
void fillShadedDisc (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour top, juce::Colour bottom);

// A soft shadow under a disc, built from widening translucent discs.
void fillDiscShadow (juce::Graphics& g, juce::Point<float> centre, float radius, float spread, float drop,
                     float opacity);

// A thin ring bright at the top and fading out towards the bottom: light on a rim.
void strokeRimLight (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour light, float thickness);

// A recessed groove along the knob's travel: dark, with a lit lower lip.
void strokeGroove (juce::Graphics& g, juce::Point<float> centre, float radius, float width);

// The path stroked as a glowing line: wide faint halos under a solid core.
void strokeGlowing (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float thickness, float glowWidth);
} // namespace PaintingHelpers
