#pragma once

#include "editor/about/AboutLookAndFeel.h"

// The about screen's outlined text button: a thin frame instead of a fill, its text in
// the muted colour. Disabled it looks like the filled buttons.
class HollowButtonLookAndFeel : public AboutLookAndFeel
{
public:
    HollowButtonLookAndFeel() = default;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

protected:
    juce::Colour enabledTextColour (juce::TextButton& button) const override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HollowButtonLookAndFeel)
};
