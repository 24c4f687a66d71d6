#pragma once

#include <JuceHeader.h>

// One line of text in its box. The embedded face runs wider than the boxes were laid out for,
// so a text that does not fit is first narrowed (to 60 % at most) and only then cut short.
inline void drawFittedLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> bounds,
                            juce::Justification justification)
{
    g.drawFittedText (text, bounds, justification, 1, 0.6f);
}

// The font in which one line of text fits a width, for fields that lay their text out
// themselves. A text that does not fit is first narrowed (to 80 % at most), then set smaller,
// down to a height that still reads easily; a text that fits keeps the font as it is.
inline juce::Font fittedFont (juce::Font font, const juce::String& text, float width)
{
    constexpr float narrowest = 0.8f;
    constexpr float smallestHeight = 14.0f;

    const auto natural = font.getStringWidthFloat (text);
    if (natural <= width || text.isEmpty())
        return font;

    font.setHorizontalScale (font.getHorizontalScale() * juce::jmax (narrowest, width / natural));

    // Widths grow in proportion to the height; the step down keeps clear of rounding.
    const auto narrowed = font.getStringWidthFloat (text);
    if (narrowed > width)
        font.setHeight (juce::jmax (smallestHeight, font.getHeight() * width / narrowed * 0.999f));

    return font;
}
