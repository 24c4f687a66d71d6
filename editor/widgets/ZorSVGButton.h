#pragma once

#include "editor/widgets/ParameterToggleButton.h"

#include <memory>

// The sidechain toggle, drawn from the embedded SVG symbol at 20 x 20 px: its ring and
// chain link turn from the lit colour to the accent colour when on. Unlike ZorButton it
// answers the mouse whatever its enabled state (the editor never disables it).
class ZorSVGButton : public ParameterToggleButton
{
public:
    ZorSVGButton (juce::AudioProcessorParameter* parameterToToggle, const juce::String& buttonText);

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    std::unique_ptr<juce::Drawable> background;
    std::unique_ptr<juce::Drawable> backgroundOn;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZorSVGButton)
};
