/*
 * Draws small ring knobs with inset 1 and always an accent arc. Every button gets the same flat
 * background, whatever its colour or state.
 */
#include "editor/look/SmallKnobLookAndFeel.h"

#include "editor/Palette.h"

SmallKnobLookAndFeel::SmallKnobLookAndFeel()
    : RingKnobLookAndFeel (EmbeddedResources::smallKnobRing(), EmbeddedResources::smallKnobRing2x(),
                           { 1, false, Palette::accent, false })
{
}

SmallKnobLookAndFeel::~SmallKnobLookAndFeel() = default;

void SmallKnobLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool,
                                                 bool)
{
    fillFlatButtonBackground (g, button);
}
