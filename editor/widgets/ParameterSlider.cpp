/*
 * Sets up the 0..1 rotary knob and eases its drawn modulation toward each new amount.
 */
#include "editor/widgets/ParameterSlider.h"

ParameterSlider::ParameterSlider()
{
    setRange (0.0, 1.0, 0.0);
    setSliderStyle (juce::Slider::RotaryVerticalDrag);
    setTextBoxStyle (juce::Slider::TextBoxAbove, true, 0, 0);
    setSize (60, 60);
    setMouseDragSensitivity (400);
}

void ParameterSlider::setModulationValue (float amount)
{
    // One-pole step: going from 0 toward 1 it shows 0.25, then 0.4375.
    shownModulation = (1.0f - modulationSmoothing) * shownModulation + modulationSmoothing * amount;
    repaint();
}
