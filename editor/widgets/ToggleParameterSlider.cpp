#include "editor/widgets/ToggleParameterSlider.h"

ToggleParameterSlider::ToggleParameterSlider (juce::AudioProcessorParameter* drive, juce::AudioProcessorParameter* x2,
                                              juce::AudioProcessorParameter* bypassDrive,
                                              juce::AudioProcessorParameter* driveModel)
    : SelfBoundSlider (*drive),
      driveParam (drive),
      x2Param (x2),
      bypassDriveParam (bypassDrive),
      driveModelParam (driveModel)
{
    setRange (0.0, 1.0, 0.0);
    startTimer (25);
    takeParameterValue();
    setSliderStyle (juce::Slider::RotaryVerticalDrag);
    setTextBoxStyle (juce::Slider::TextBoxAbove, true, 0, 0);
    setSize (60, 60);
    setDoubleClickReturnValue (true, driveParam->getDefaultValue(), juce::ModifierKeys::altModifier);
    setScrollWheelEnabled (true);
    valueAtGestureStart = driveParam->getValue();
}

void ToggleParameterSlider::setModulationValue (float amount)
{
    shownModulation = (1.0f - modulationSmoothing) * shownModulation + modulationSmoothing * amount;
    repaint();
}

void ToggleParameterSlider::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isCtrlDown())
        ctrlClickPending = true;

    juce::Slider::mouseDown (event);
}

void ToggleParameterSlider::mouseUp (const juce::MouseEvent& event)
{
    juce::Slider::mouseUp (event);
    ctrlClickPending = false;
}

void ToggleParameterSlider::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    wheelMoved = true;
    juce::Slider::mouseWheelMove (event, wheel);

    // A turn that cannot move the knob (at an end of the travel, a repeated event, a
    // disabled knob) brackets no drag, so the flag must not outlive the event: it would
    // swallow the next Ctrl-click.
    wheelMoved = false;
}

void ToggleParameterSlider::startedDragging()
{
    valueAtGestureStart = driveParam->getValue();
    driveParam->beginChangeGesture();
}

void ToggleParameterSlider::stoppedDragging()
{
    driveParam->endChangeGesture();

    if (driveParam->getValue() == valueAtGestureStart && ! wheelMoved && ctrlClickPending && mayToggleX2())
    {
        x2Param->setValueNotifyingHost (x2Param->getValue() == 0.0f ? 1.0f : 0.0f);
        sendChangeMessage();
    }

    valueAtGestureStart = driveParam->getValue();
    wheelMoved = false;
}

bool ToggleParameterSlider::mayToggleX2() const
{
    // A bypassed Transistor circuit has no second drive stage to switch.
    return ! (driveModelParam->getValue() == 0.0f && bypassDriveParam->getValue() == 1.0f);
}
