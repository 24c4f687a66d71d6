#pragma once

#include "editor/look/FittedLine.h"

#include <JuceHeader.h>

// The texts the window paints around its controls: the title, the section titles and the
// knob captions, in the current font spaced out a little.
namespace SectionTitles
{
inline void useFont (juce::Graphics& g, float pointHeight)
{
    auto font = g.getCurrentFont();
    font.setExtraKerningFactor (0.05f);
    g.setFont (font.withPointHeight (pointHeight));
}

inline void draw (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box,
                  juce::Justification justification = juce::Justification::centred)
{
    drawFittedLine (g, text, box, justification);
}
} // namespace SectionTitles
