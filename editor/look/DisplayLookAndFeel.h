#pragma once

#include <JuceHeader.h>

// Draws a text display's field as a dark rounded rectangle.
class DisplayLookAndFeel : public juce::LookAndFeel_V4
{
public:
    DisplayLookAndFeel() = default;

    void fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DisplayLookAndFeel)
};
