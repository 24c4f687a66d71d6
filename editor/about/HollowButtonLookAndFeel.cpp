/*
 * Overrides only the enabled background and the text colour hook, so the disabled look and the
 * text layout stay those of AboutLookAndFeel.
 */
#include "editor/about/HollowButtonLookAndFeel.h"

#include "editor/Palette.h"

void HollowButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool,
                                                    bool)
{
    if (! button.isEnabled())
    {
        drawDisabledBackground (g, button);
        return;
    }

    g.setColour (Palette::outlinedButton);
    // A 1-px frame inset by 1 px, so the stroke stays within the button.
    g.drawRoundedRectangle (button.getLocalBounds().toFloat().reduced (1.0f), 2.0f, 1.0f);
}

juce::Colour HollowButtonLookAndFeel::enabledTextColour (juce::TextButton&) const { return Palette::mutedText; }
