#pragma once

#include <JuceHeader.h>

// The rotary knob of the plain parameters. An attachment made by the editor binds it;
// it keeps the smoothed modulation amount that its look-and-feel draws.
class ParameterSlider : public juce::Slider
{
public:
    ParameterSlider();

    // Called 40 times a second with the current modulation in -1..1.
    void setModulationValue (float amount);
    float getShownModulation() const noexcept { return shownModulation; }

private:
    float shownModulation = 0.0f;
    float modulationSmoothing = 0.25f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterSlider)
};
