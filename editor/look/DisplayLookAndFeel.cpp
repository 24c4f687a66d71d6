/*
 * Replaces only the text editor background: one filled path with all four corners rounded at 2 px,
 * and no outline.
 */
#include "editor/look/DisplayLookAndFeel.h"

#include "editor/Palette.h"

void DisplayLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor&)
{
    juce::Path field;
    field.addRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 2.0f, 2.0f, true, true, true, true);

    g.setColour (Palette::field);
    g.fillPath (field);
}
