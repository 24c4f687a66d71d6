#pragma once

#include "editor/look/RingKnobLookAndFeel.h"

// A bipolar 60-pixel knob with a full modulation ring and the live modulation drawn on it.
// Set only on ParameterSlider.
class SliderBiWithModLookAndFeel : public RingKnobLookAndFeel
{
public:
    SliderBiWithModLookAndFeel();
    ~SliderBiWithModLookAndFeel() override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosition,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderBiWithModLookAndFeel)
};
