/*
 * Paints the ticks, groove and body of small knobs from a Geometry, which comes in two instances,
 * large and small. All parts are placed about the centre of a square whose side is geometry.size.
 * The ticks spread over the travel angles are drawn first, then the groove that holds the value
 * arc, then the shaded body with fine grip lines and a concave cap. Each layer covers the middle
 * of the one before it.
 */
#include "KnobRingPainter.h"

#include "PaintingHelpers.h"
#include "editor/Palette.h"

using namespace PaintingHelpers;

// Value arcs: 60 px knobs at radius 22.17 (inset 1) or 21.33 (inset 2), 44 px knobs at
// 15.5 or 14.67, each 4 px wide; the grooves hold both.
const KnobRingPainter::Geometry KnobRingPainter::large { 60.0f, 21.75f, 5.6f, 16.5f, 10.5f, 26.0f, 28.6f, 11 };
const KnobRingPainter::Geometry KnobRingPainter::small { 44.0f, 15.1f, 5.2f, 11.2f, 6.8f, 19.0f, 21.2f, 9 };

void KnobRingPainter::paint (juce::Graphics& g, const Geometry& geometry)
{
    const juce::Point<float> centre { geometry.size / 2.0f, geometry.size / 2.0f };

    paintTicks (g, centre, geometry);
    strokeGroove (g, centre, geometry.grooveRadius, geometry.grooveWidth);
    paintBody (g, centre, geometry);
}

void KnobRingPainter::paintTicks (juce::Graphics& g, juce::Point<float> centre, const Geometry& geometry)
{
    // Ticks spread from travelStart to travelEnd inclusive over ticks - 1 gaps. Landmarks are the
    // two ends, plus the middle when ticks - 1 is even: with 11 ticks, they are 0, 5 and 10.
    const auto last = geometry.ticks - 1;

    for (int tick = 0; tick <= last; ++tick)
    {
        const auto angle = travelStart + (travelEnd - travelStart) * (float) tick / (float) last;
        const bool landmark = tick == 0 || tick == last || 2 * tick == last;

        g.setColour (landmark ? Palette::highlight.withAlpha (0.75f) : Palette::lit);
        // Landmarks reach 0.8 pixels further in and are thicker, so they stand out from the
        // ordinary ticks.
        strokeRadial (g, centre, geometry.tickInner - (landmark ? 0.8f : 0.0f), geometry.tickOuter, angle,
                      landmark ? 1.2f : 0.9f);
    }
}

void KnobRingPainter::paintBody (juce::Graphics& g, juce::Point<float> centre, const Geometry& geometry)
{
    const auto body = geometry.bodyRadius;
    const auto cap = geometry.capRadius;

    // Shadow sizes scale with the body's radius, so both knob sizes keep the same proportions.
    fillDiscShadow (g, centre, body, body * 0.18f, body * 0.12f, 0.55f);
    fillShadedDisc (g, centre, body, Palette::metalTop, Palette::metalBottom);

    // Fine grip lines around the body's edge.
    g.setColour (juce::Colours::black.withAlpha (0.16f));

    // 40 grip lines, 9 degrees apart, from 2 pixels outside the cap to 1 pixel inside the body's
    // edge.
    for (int line = 0; line < 40; ++line)
        strokeRadial (g, centre, cap + 2.0f, body - 1.0f, juce::MathConstants<float>::twoPi * (float) line / 40.0f,
                      0.5f);

    strokeRimLight (g, centre, body - 0.5f, Palette::highlight.withAlpha (0.7f), 1.0f);

    // The cap is concave: dark where the body is light, so its light edge sits below.
    fillShadedDisc (g, centre, cap, Palette::metalBottom.darker (0.3f), Palette::metalTop.withMultipliedAlpha (0.9f));
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    g.drawEllipse (juce::Rectangle<float> (2.0f * cap, 2.0f * cap).withCentre (centre), 0.8f);
}
