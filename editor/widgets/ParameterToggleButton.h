#pragma once

#include <JuceHeader.h>

// What both toggle buttons share: bound to one on/off parameter without an attachment,
// they write it themselves when pressed (no change gesture, so the host sees one value
// change per click), tell their listeners by a change message on release, and poll the
// parameter every 100 ms to follow the host. The base button's own toggle state,
// listeners and onClick are never used.
class ParameterToggleButton : public juce::ToggleButton,
                              public juce::ChangeBroadcaster,
                              public juce::Timer
{
public:
    // Dragging over or off a button changes nothing.
    void mouseDrag (const juce::MouseEvent& event) override;

    // Takes the parameter's state, unless it already shows or the user holds the button.
    void timerCallback() override;

protected:
    // Named after the parameter, so the editor can tell the buttons apart.
    ParameterToggleButton (juce::AudioProcessorParameter* parameterToToggle, const juce::String& buttonText);

    void toggleParameter();

    juce::AudioProcessorParameter* const parameter; // not owned: the processor outlives the editor
    bool isOn = false;                              // any non-zero parameter value counts as on
    const juce::String text;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterToggleButton)
};
