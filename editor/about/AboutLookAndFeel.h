#pragma once

#include <JuceHeader.h>

// The about screen's filled text buttons: one flat look whether the mouse is over them,
// pressing them or away, and their text a size larger than the base class gives.
class AboutLookAndFeel : public juce::LookAndFeel_V4
{
public:
    AboutLookAndFeel() = default;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

protected:
    virtual juce::Colour enabledTextColour (juce::TextButton& button) const;
    static void drawDisabledBackground (juce::Graphics& g, juce::Button& button);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutLookAndFeel)
};
