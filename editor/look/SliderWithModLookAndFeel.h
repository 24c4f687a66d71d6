#pragma once

#include "editor/look/RingKnobLookAndFeel.h"

// 60-pixel knobs of modulated parameters: the value arc, and inside it a small arc showing
// how far the transient detector moves the parameter now. Set only on ParameterSlider.
class SliderWithModLookAndFeel : public RingKnobLookAndFeel
{
public:
    SliderWithModLookAndFeel();
    ~SliderWithModLookAndFeel() override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosition,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderWithModLookAndFeel)
};
