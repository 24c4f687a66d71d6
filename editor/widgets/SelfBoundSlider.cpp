/*
 * Binds a slider to its parameter without an attachment: moves write the parameter, texts come
 * from it, and the timer follows it.
 */
#include "editor/widgets/SelfBoundSlider.h"

SelfBoundSlider::SelfBoundSlider (juce::AudioProcessorParameter& parameterToBind)
    : juce::Slider (parameterToBind.getName (256)),
      boundParameter (parameterToBind)
{
}

void SelfBoundSlider::valueChanged()
{
    const auto value = (float) getValue();

    // Only a change made while the mouse is held informs the host; a value set by the timer or by
    // code writes the parameter quietly.
    if (isMouseButtonDown())
        boundParameter.setValueNotifyingHost (value);
    else
        boundParameter.setValue (value);
}

double SelfBoundSlider::getValueFromText (const juce::String& text) { return boundParameter.getValueForText (text); }

juce::String SelfBoundSlider::getTextFromValue (double value) { return boundParameter.getText ((float) value, 1024); }

void SelfBoundSlider::takeParameterValue() { setValue (boundParameter.getValue(), juce::dontSendNotification); }

void SelfBoundSlider::timerCallback()
{
    const auto value = boundParameter.getValue();

    // A held slider is left alone, so the host does not pull the value from under the pointer.
    if (value != (float) getValue() && ! isMouseButtonDown())
        setValue (value, juce::sendNotificationAsync);
}
