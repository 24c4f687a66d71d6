/*
 * Turns a slider's draw box into knob geometry and strokes it. valueArc maps a position to a
 * centre, a radius and two angles, which strokeValueArc and fillValueDot then draw. modulationArea
 * and modulatedAngle give the smaller inner circle and the clamped end angle for modulation arcs,
 * which are drawn through strokeArc.
 */
#include "editor/look/KnobPainting.h"

namespace KnobPainting
{
ValueArc valueArc (int x, int y, int width, int height, int inset, float sliderPosition, float rotaryStartAngle,
                   float rotaryEndAngle, bool bipolar)
{
    // Clamped at zero, so an inset wider than half the box never gives a negative size.
    const auto innerWidth = (float) juce::jmax (width - 2 * inset, 0);
    const auto innerHeight = (float) juce::jmax (height - 2 * inset, 0);

    ValueArc arc;
    arc.centre = { (float) (x + inset) + innerWidth / 2.0f, (float) (y + inset) + innerHeight / 2.0f };
    // For example, a 60×60 box with inset 2 gives inner 56 and radius 56 / 2.4 − 2 ≈ 21.33.
    arc.radius = juce::jmin (innerWidth, innerHeight) / 2.4f - 2.0f;

    if (bipolar)
    {
        // Maps position 0..1 to −1..1. Position 0.5 gives an empty arc at 12 o'clock, 1 reaches
        // the end angle, and 0 reaches as far before 12 o'clock as the end lies after it, whatever
        // rotaryStartAngle is.
        const auto offset = (float) (2.0 * ((double) sliderPosition - 0.5));
        arc.startAngle = twelveOClock;
        arc.valueAngle = twelveOClock + offset * (rotaryEndAngle - twelveOClock);
    }
    else
    {
        arc.startAngle = rotaryStartAngle;
        arc.valueAngle = rotaryStartAngle + sliderPosition * (rotaryEndAngle - rotaryStartAngle);
    }

    return arc;
}

void strokeValueArc (juce::Graphics& g, const ValueArc& arc, juce::Colour colour)
{
    strokeArc (g, arc.centre, arc.radius, arc.startAngle, arc.valueAngle, colour, 4.0f, juce::PathStrokeType::rounded);
}

void fillValueDot (juce::Graphics& g, const ValueArc& arc, juce::Colour colour)
{
    // Arc angles run clockwise from 12 o'clock, while cos and sin measure from 3 o'clock, so a
    // quarter turn is taken off. For example, a valueAngle of 2π gives (cx, cy − r), the top.
    const auto dotX = arc.centre.x + arc.radius * std::cos (arc.valueAngle - quarterTurn);
    const auto dotY = arc.centre.y + arc.radius * std::sin (arc.valueAngle - quarterTurn);

    g.setColour (colour);
    g.fillEllipse (dotX - 2.0f, dotY - 2.0f, 4.0f, 4.0f);
}

ModulationArea modulationArea (int x, int y, int width, int height)
{
    const auto areaWidth = (float) juce::jmax (width - 20, 0);
    const auto areaHeight = (float) juce::jmax (height - 20, 0);

    // For a 60×60 box the area is 40, so size = 40 / 4.4 ≈ 9.09.
    return { { (float) (x + 10) + areaWidth / 2.0f, (float) (y + 10) + areaHeight / 2.0f },
             juce::jmin (areaWidth, areaHeight) / 4.4f };
}

float modulatedAngle (float angle, float modulation, float rotaryStartAngle, float rotaryEndAngle)
{
    // Modulation is a fraction of the full travel. With a travel of 4.8 rad and modulation 0.25,
    // the end moves 1.2 rad from angle before being clamped.
    const auto end = angle + modulation * (rotaryEndAngle - rotaryStartAngle);
    return end < rotaryStartAngle ? rotaryStartAngle : juce::jmin (end, rotaryEndAngle);
}

void strokeArc (juce::Graphics& g, juce::Point<float> centre, float radius, float fromAngle, float toAngle,
                juce::Colour colour, float thickness, juce::PathStrokeType::EndCapStyle ends)
{
    juce::Path path;
    // fromAngle may be larger than toAngle, as with negative modulation; the arc then runs the
    // other way.
    path.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);

    g.setColour (colour);
    // Joints are curved, and the caller picks the end caps: rounded for value arcs, butt where an
    // arc must end exactly at its angle.
    g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, ends));
}
} // namespace KnobPainting
