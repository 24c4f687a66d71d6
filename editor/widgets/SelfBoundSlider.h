#pragma once

#include <JuceHeader.h>

// A slider that binds itself to one parameter (no attachment): its value is the
// parameter's normalised value, it follows the parameter on a timer and shows the
// parameter's own value texts.
class SelfBoundSlider : public juce::Slider,
                        public juce::Timer,
                        public juce::ChangeBroadcaster,
                        public juce::LookAndFeel_V4
{
public:
    // A change made with the mouse is told to the host; any other (the wheel, or the
    // echo of following the parameter) only sets the parameter.
    void valueChanged() override;
    double getValueFromText (const juce::String& text) override;
    juce::String getTextFromValue (double value) override;

    // Brings the slider to the parameter's value, unless the user holds it.
    void timerCallback() override;

protected:
    // Named after the parameter, which the processor owns and which outlives the editor.
    explicit SelfBoundSlider (juce::AudioProcessorParameter& parameterToBind);

    // The parameter's value, taken without telling anyone: a slider being built has nothing
    // new to report to the editor that is building it.
    void takeParameterValue();

private:
    juce::AudioProcessorParameter& boundParameter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SelfBoundSlider)
};
