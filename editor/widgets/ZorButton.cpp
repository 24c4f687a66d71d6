/*
 * Flips its parameter on press and sends a change message on release, both only while enabled, and
 * paints a disc ringed lit or dim with a dot while on.
 */
#include "editor/widgets/ZorButton.h"

#include "editor/Palette.h"

ZorButton::ZorButton (juce::AudioProcessorParameter* parameterToToggle, const juce::String& buttonText)
    : ParameterToggleButton (parameterToToggle, buttonText)
{
    startTimer (100);
}

void ZorButton::mouseDown (const juce::MouseEvent&)
{
    if (isEnabled())
        toggleParameter();
}

void ZorButton::mouseUp (const juce::MouseEvent&)
{
    if (isEnabled())
        sendChangeMessage();
}

void ZorButton::paint (juce::Graphics& g)
{
    g.setColour (Palette::background);
    g.fillEllipse (1.0f, 1.0f, 20.0f, 20.0f);

    g.setColour (isEnabled() ? Palette::lit : Palette::dim);
    g.drawEllipse (1.0f, 1.0f, 20.0f, 20.0f, 1.0f);

    // The dot sits 2 px inside the ring, so the ring stays visible around it.
    if (isOn)
        g.fillEllipse (3.0f, 3.0f, 16.0f, 16.0f);
}
