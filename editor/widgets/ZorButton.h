#pragma once

#include "editor/widgets/ParameterToggleButton.h"

// A round on/off indicator. A disabled button ignores the mouse and shows dim, but still
// follows its parameter. Always drawn in the top-left 22 x 22 px; it draws no text.
class ZorButton : public ParameterToggleButton
{
public:
    ZorButton (juce::AudioProcessorParameter* parameterToToggle, const juce::String& buttonText);

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZorButton)
};
