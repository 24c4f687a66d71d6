/*
 * Keeps the button's on state in step with its parameter: toggleParameter flips and writes it, and
 * the timer copies the host's value.
 */
#include "editor/widgets/ParameterToggleButton.h"

ParameterToggleButton::ParameterToggleButton (juce::AudioProcessorParameter* parameterToToggle,
                                              const juce::String& buttonText)
    : parameter (parameterToToggle),
      isOn (parameterToToggle->getValue() != 0.0f),
      text (buttonText)
{
    setName (parameter->getName (256));
}

void ParameterToggleButton::mouseDrag (const juce::MouseEvent&) {}

void ParameterToggleButton::toggleParameter()
{
    isOn = ! isOn;
    repaint();
    parameter->setValueNotifyingHost (isOn ? 1.0f : 0.0f);
}

void ParameterToggleButton::timerCallback()
{
    const auto value = parameter->getValue();

    // Skipped while the button is held, so a click in progress is not overwritten.
    if (value == (isOn ? 1.0f : 0.0f) || isMouseButtonDown())
        return;

    isOn = value != 0.0f;
    repaint();
}
