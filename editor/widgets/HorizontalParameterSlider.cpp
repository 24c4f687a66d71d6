#include "editor/widgets/HorizontalParameterSlider.h"

HorizontalParameterSlider::HorizontalParameterSlider (juce::AudioProcessorParameter* parameterToFollow)
    : SelfBoundSlider (*parameterToFollow),
      parameter (parameterToFollow)
{
    setRange (0.0, 1.0, 0.0);
    startTimer (200);
    takeParameterValue();
    setSliderStyle (juce::Slider::LinearHorizontal);
    setTextBoxStyle (juce::Slider::TextBoxAbove, true, 0, 0);
    setScrollWheelEnabled (false);
}

void HorizontalParameterSlider::mouseDown (const juce::MouseEvent&)
{
    // The slider's own mouse handling never runs, so a press flips and a drag does nothing.
    setValue (getValue() == 0.0 ? 1.0 : 0.0, juce::sendNotificationAsync);
    parameter->setValueNotifyingHost ((float) getValue());
}
