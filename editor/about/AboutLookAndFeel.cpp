/*
 * Draws the about screen's text buttons by ignoring the hover and pressed flags and the given
 * background colour. The fill and text colours come from the button's colour ids, which fall back
 * to the colours set on this look-and-feel. Subclasses change the enabled look through
 * drawButtonBackground and the enabledTextColour hook, and share the disabled look.
 */
#include "editor/about/AboutLookAndFeel.h"

#include "editor/Palette.h"

void AboutLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    if (! button.isEnabled())
    {
        drawDisabledBackground (g, button);
        return;
    }

    g.setColour (button.findColour (juce::TextButton::buttonOnColourId));
    g.fillRoundedRectangle (button.getLocalBounds().toFloat(), 2.0f);
}

void AboutLookAndFeel::drawDisabledBackground (juce::Graphics& g, juce::Button& button)
{
    const auto bounds = button.getLocalBounds().toFloat();

    // The fill is inset by 1 px so that the 2-px frame drawn over it covers its edge.
    g.setColour (Palette::disabledButtonFill);
    g.fillRoundedRectangle (bounds.reduced (1.0f), 2.0f);
    g.setColour (Palette::disabledButtonFrame);
    g.drawRoundedRectangle (bounds, 4.0f, 2.0f);
}

juce::Colour AboutLookAndFeel::enabledTextColour (juce::TextButton& button) const
{
    return button.findColour (juce::TextButton::textColourOnId);
}

void AboutLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto width = button.getWidth();
    const auto height = button.getHeight();

    auto font = getTextButtonFont (button, height);
    // A 30-px button gets 18-pt text; one under 22 px gets the base size plus 4.
    font.setHeight (height >= 22 ? 18.0f : font.getHeight() + 4.0f);
    g.setFont (font);

    const auto yIndent = juce::jmin (4, button.proportionOfHeight (0.3f));
    const auto cornerSize = juce::jmin (width, height) / 2;
    const auto fontHeight = juce::roundToInt (font.getHeight() * 0.6f);
    // For a 30-px button with 18-pt text: fontHeight is round(10.8) = 11, cornerSize 15, so the
    // indent is min(11, 2 + 15 / 2) = 9 on each side unless the button is connected there.
    const auto leftIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
    const auto rightIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));
    const auto textWidth = width - leftIndent - rightIndent;

    // A button too narrow for its indents draws no text at all.
    if (textWidth <= 0)
        return;

    g.setColour (button.isEnabled() ? enabledTextColour (button) : Palette::disabledButtonText);
    g.drawFittedText (button.getButtonText(), leftIndent, yIndent, textWidth, height - yIndent * 2,
                      juce::Justification::centred, 2, 0.0f);
}
