/*
 * Paints the drive knob's face on a 240-pixel square centred at (120, 120), layering inward. The
 * order is plate, tick scale, the value arc's groove, ridged body, dished well with the ring's
 * seat, then the waveform emblem. Each later layer covers the middle of the ones before it, so the
 * order in paint matters. emblemColour gives the one accent per face, shared by the scale's end
 * ticks, the ring track and the emblem.
 */
#include "DriveFacePainter.h"

#include "PaintingHelpers.h"
#include "editor/Palette.h"

using namespace PaintingHelpers;

namespace
{
// The radii nest: the arc at 83 sits between the ticks (93 to 105) and the body (73), and the ring
// at 49 between the well (59) and the emblem (42).
const juce::Point<float> centre { 120.0f, 120.0f };

constexpr float plateRadius = 116.0f;
constexpr float arcRadius = 83.0f;
constexpr float bodyRadius = 73.0f;
constexpr float wellRadius = 59.0f;
constexpr float ringRadius = 49.0f;
constexpr float emblemRadius = 42.0f;

// Radius 42 gives an 84 by 84 square whose corner is at (78, 78).
juce::Rectangle<float> disc (float radius)
{
    return juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre);
}
} // namespace

void DriveFacePainter::paint (juce::Graphics& g, Face face)
{
    paintPlate (g, face);
    paintScale (g, face);
    strokeGroove (g, centre, arcRadius, 8.0f);
    paintBody (g, face);
    paintWell (g, face);
    paintEmblem (g, face);
}

juce::Colour DriveFacePainter::emblemColour (Face face)
{
    // normal leaves the switch and falls through to the drive colour, so every face has a colour.
    switch (face)
    {
        case Face::x2:
            return Palette::hot;
        case Face::bypassed:
            return Palette::lit;
        case Face::normal:
            break;
    }

    return Palette::drive;
}

void DriveFacePainter::paintPlate (juce::Graphics& g, Face face)
{
    // The radial gradient starts 60 pixels above the centre and reaches the plate's edge below it,
    // lighting the plate from the top.
    g.setGradientFill ({ Palette::plate.brighter (0.25f), centre.x, centre.y - 60.0f, Palette::plate.darker (0.3f),
                         centre.x, centre.y + plateRadius, true });
    g.fillEllipse (disc (plateRadius));

    g.setColour (face == Face::bypassed ? Palette::dim : Palette::lit.withAlpha (0.8f));
    g.drawEllipse (disc (plateRadius - 0.5f), 1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    g.drawEllipse (disc (plateRadius - 2.0f), 1.5f);
}

void DriveFacePainter::paintScale (juce::Graphics& g, Face face)
{
    // Steps 0 to 40 inclusive give 41 ticks; every fourth (0, 4, ..., 40) is long, 11 in all.
    constexpr int steps = 40;
    const bool bypassed = face == Face::bypassed;

    for (int step = 0; step <= steps; ++step)
    {
        const auto angle = travelStart + (travelEnd - travelStart) * (float) step / (float) steps;

        if (step % 4 == 0)
        {
            // Only the two end ticks take the face's accent. When bypassed, every long tick is lit
            // and every short one dim.
            const bool end = step == 0 || step == steps;
            const auto colour = end && ! bypassed ? emblemColour (face) : Palette::highlight;
            g.setColour (bypassed ? Palette::lit : colour.withAlpha (0.85f));
            strokeRadial (g, centre, 93.0f, 105.0f, angle, 2.0f);
        }
        else
        {
            g.setColour (bypassed ? Palette::dim : Palette::lit);
            strokeRadial (g, centre, 95.0f, 100.0f, angle, 1.0f);
        }
    }
}

void DriveFacePainter::paintBody (juce::Graphics& g, Face face)
{
    // Out of the circuit, the knob itself loses some of its light.
    const auto light = face == Face::bypassed ? 0.35f : 0.0f;

    fillDiscShadow (g, centre, bodyRadius, 7.0f, 5.0f, 0.7f);
    fillShadedDisc (g, centre, bodyRadius, Palette::metalTop.darker (light), Palette::metalBottom.darker (light));

    // A ridged grip: dark grooves with a lit edge beside each.
    constexpr int ridges = 96;

    for (int ridge = 0; ridge < ridges; ++ridge)
    {
        // 96 grooves, 3.75 degrees (about 0.065 radians) apart; each lit edge sits 0.022 radians
        // on, about a third of the way to the next groove.
        const auto angle = juce::MathConstants<float>::twoPi * (float) ridge / (float) ridges;
        g.setColour (juce::Colours::black.withAlpha (0.28f));
        // The grooves run from 62 to 72, leaving the well's bevel and the body's rim clear.
        strokeRadial (g, centre, wellRadius + 3.0f, bodyRadius - 1.0f, angle, 1.1f);
        g.setColour (Palette::highlight.withAlpha (0.10f));
        strokeRadial (g, centre, wellRadius + 3.0f, bodyRadius - 1.0f, angle + 0.022f, 0.7f);
    }

    strokeRimLight (g, centre, bodyRadius - 0.75f, Palette::highlight.withAlpha (0.8f), 1.5f);
}

void DriveFacePainter::paintWell (juce::Graphics& g, Face face)
{
    // The flat face inside the grip, slightly dished, with a bevel all round.
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.drawEllipse (disc (wellRadius + 1.0f), 2.0f);
    fillShadedDisc (g, centre, wellRadius, Palette::metalBottom.darker (0.35f), Palette::metalBottom.brighter (0.2f));
    strokeRimLight (g, centre, wellRadius + 2.2f, Palette::highlight.withAlpha (0.35f), 0.8f);

    // The seat of the modulation ring: a faint track, left plain.
    g.setColour (juce::Colours::black.withAlpha (0.3f));
    g.drawEllipse (disc (ringRadius), 4.0f);
    // When bypassed, the seat's faint line is dim rather than the accent.
    g.setColour ((face == Face::bypassed ? Palette::dim : emblemColour (face)).withAlpha (0.18f));
    g.drawEllipse (disc (ringRadius), 0.8f);
}

juce::Path DriveFacePainter::waveform (float drive, float width, float height, float phase)
{
    // One period of a sine pushed through tanh: softly rounded at low drive, flattened
    // against its rails at high drive.
    juce::Path path;
    constexpr int points = 120;
    // Dividing by tanh(drive) brings the peaks, where the sine reaches ±1, back to exactly ±1, so
    // height is always the full swing: tanh(2.2) is about 0.976, and tanh(6) is almost 1.
    const auto normaliser = std::tanh (drive);

    for (int point = 0; point <= points; ++point)
    {
        // 121 points span t from 0 to 1 across width, centred on the knob; y is flipped so a
        // positive sample rises.
        const auto t = (float) point / (float) points;
        const auto sample = std::tanh (drive * std::sin (juce::MathConstants<float>::twoPi * t + phase)) / normaliser;
        const juce::Point<float> at { centre.x - width / 2.0f + width * t, centre.y - sample * height / 2.0f };

        if (point == 0)
            path.startNewSubPath (at);
        else
            path.lineTo (at);
    }

    return path;
}

void DriveFacePainter::paintEmblem (juce::Graphics& g, Face face)
{
    const auto colour = emblemColour (face);

    // A dark glass disc with a faint graticule behind the trace.
    g.setGradientFill ({ Palette::recess, centre.x, centre.y - emblemRadius, Palette::plate, centre.x,
                         centre.y + emblemRadius, false });
    g.fillEllipse (disc (emblemRadius));

    // Each cross line is 68 pixels long, stopping 8 pixels inside the glass's edge at 42.
    g.setColour (colour.withAlpha (face == Face::bypassed ? 0.25f : 0.16f));
    g.drawLine (centre.x - 34.0f, centre.y, centre.x + 34.0f, centre.y, 0.8f);
    g.drawLine (centre.x, centre.y - 34.0f, centre.x, centre.y + 34.0f, 0.8f);
    g.drawEllipse (disc (emblemRadius - 1.0f), 1.0f);

    switch (face)
    {
        case Face::normal:
            strokeGlowing (g, waveform (2.2f, 64.0f, 34.0f, 0.0f), colour, 2.6f, 9.0f);
            break;

        case Face::x2:
            // Two circuits in a row: an echo of the trace behind a harder-clipped one.
            g.setColour (colour.withAlpha (0.5f));
            // The echo is lower (24 against 36) and lags by 0.7 radians; the trace in front uses
            // drive 6, so it flattens harder.
            g.strokePath (waveform (2.2f, 64.0f, 24.0f, 0.7f),
                          juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            strokeGlowing (g, waveform (6.0f, 64.0f, 36.0f, 0.0f), colour, 2.6f, 11.0f);
            break;

        case Face::bypassed:
            g.setColour (colour);
            g.strokePath (waveform (2.2f, 64.0f, 34.0f, 0.0f),
                          juce::PathStrokeType (2.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            break;
    }

    // A soft reflection across the top of the glass.
    g.setGradientFill ({ juce::Colours::white.withAlpha (0.09f), centre.x, centre.y - emblemRadius,
                         juce::Colours::white.withAlpha (0.0f), centre.x, centre.y - 4.0f, false });
    // An ellipse 72 wide and 42 high, centred 19 pixels above the centre, lighting the upper glass
    // only.
    g.fillEllipse (juce::Rectangle<float> (2.0f * emblemRadius - 12.0f, emblemRadius)
                       .withCentre (centre.translated (0.0f, -emblemRadius / 2.0f + 2.0f)));
}
