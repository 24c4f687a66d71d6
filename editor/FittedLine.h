#pragma once

#include <JuceHeader.h>

// One line of text in its box. The embedded face runs wider than the boxes were laid out for,
// so a text that does not fit is first narrowed (to 60 % at most) and only then cut short.
inline void drawFittedLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> bounds,
                            juce::Justification justification)
{
    g.drawFittedText (text, bounds, justification, 1, 0.6f);
}
