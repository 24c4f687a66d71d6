/*
 * Draws two circuit symbols in fixed 1x coordinates: a transistor in a circle and a triode
 * outline. Each symbol is built from several paths. Each stroked path goes through strokeSymbol,
 * which picks a glowing drive-coloured stroke when the symbol is on and a plain lit stroke when it
 * is off.
 */
#include "ModelIconPainter.h"

#include "PaintingHelpers.h"
#include "editor/Palette.h"

void ModelIconPainter::strokeSymbol (juce::Graphics& g, const juce::Path& path, bool on, float thickness)
{
    // Both branches keep the same core thickness.
    if (on)
    {
        PaintingHelpers::strokeGlowing (g, path, Palette::drive, thickness, 2.5f);
        return;
    }

    g.setColour (Palette::lit);
    g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void ModelIconPainter::paintTransistor (juce::Graphics& g, bool on)
{
    juce::Path leads;
    leads.addEllipse (2.0f, 2.0f, 21.0f, 21.0f);
    leads.startNewSubPath (2.5f, 12.5f);
    leads.lineTo (8.0f, 12.5f);
    leads.startNewSubPath (8.6f, 10.0f); // collector
    leads.lineTo (16.0f, 5.5f);
    leads.lineTo (16.0f, 1.0f);
    leads.startNewSubPath (8.6f, 15.0f); // emitter
    leads.lineTo (16.0f, 19.5f);
    leads.lineTo (16.0f, 24.0f);
    strokeSymbol (g, leads, on, 1.2f);

    juce::Path base;
    base.startNewSubPath (8.0f, 7.0f);
    base.lineTo (8.0f, 18.0f);
    strokeSymbol (g, base, on, 2.2f);

    // The emitter's arrow, pointing out of the base.
    juce::Path arrow;
    // The arrow is filled rather than stroked, so it takes only the flat colour and gets no halo
    // even when on.
    arrow.addTriangle (15.8f, 19.4f, 11.3f, 18.7f, 13.1f, 15.7f);
    g.setColour (on ? Palette::drive : Palette::lit);
    g.fillPath (arrow);
}

void ModelIconPainter::paintTube (juce::Graphics& g, bool on)
{
    juce::Path envelope;
    envelope.startNewSubPath (5.0f, 23.5f);
    envelope.lineTo (5.0f, 11.0f);
    // The arc runs clockwise from 9 o'clock to 3 o'clock around (13, 11), starting at (5, 11)
    // where the left side ends, so the dome joins the outline.
    envelope.addCentredArc (13.0f, 11.0f, 8.0f, 8.0f, 0.0f, -juce::MathConstants<float>::halfPi,
                            juce::MathConstants<float>::halfPi);
    envelope.lineTo (21.0f, 23.5f);
    envelope.closeSubPath();
    strokeSymbol (g, envelope, on, 1.2f);

    juce::Path electrodes;
    electrodes.startNewSubPath (9.0f, 7.5f); // anode
    electrodes.lineTo (17.0f, 7.5f);
    electrodes.startNewSubPath (13.0f, 7.5f);
    electrodes.lineTo (13.0f, 0.8f);
    electrodes.startNewSubPath (9.0f, 17.0f); // cathode
    electrodes.lineTo (17.0f, 17.0f);
    electrodes.lineTo (17.0f, 19.0f);
    electrodes.startNewSubPath (5.0f, 12.5f); // grid lead
    electrodes.lineTo (1.0f, 12.5f);
    strokeSymbol (g, electrodes, on, 1.3f);

    juce::Path grid;
    // x takes the values 7, 10, 13 and 16, giving four 1.5 px dashes across the envelope at the
    // grid's height.
    for (float x = 7.0f; x < 19.0f; x += 3.0f)
    {
        grid.startNewSubPath (x, 12.5f);
        grid.lineTo (x + 1.5f, 12.5f);
    }
    strokeSymbol (g, grid, on, 1.3f);

    juce::Path heater;
    heater.startNewSubPath (10.0f, 25.5f);
    heater.lineTo (10.0f, 23.0f);
    heater.lineTo (13.0f, 20.0f);
    heater.lineTo (16.0f, 23.0f);
    heater.lineTo (16.0f, 25.5f);

    // The lit heater glows in the accent colour with a wider halo, unlike the other lit strokes.
    if (on)
        PaintingHelpers::strokeGlowing (g, heater, Palette::accent, 1.2f, 3.0f);
    else
        strokeSymbol (g, heater, false, 1.2f);
}
