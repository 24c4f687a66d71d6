#pragma once

#include <JuceHeader.h>

// Draws the large drive knob: a full face picture chosen by the drive model, x2 and the
// bypass, the value arc and dot over it, and the live drive modulation as a ring inside.
// Set only on the ToggleParameterSlider, whose parameters pick face and colour.
class MainKnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    MainKnobLookAndFeel();
    ~MainKnobLookAndFeel() override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosition,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    enum class Face
    {
        normal,
        x2,
        bypassed
    };

    static Face faceFor (const juce::Slider& slider);
    void drawFace (juce::Graphics& g, const juce::Slider& slider, Face face) const;

    juce::Image knobImage;
    juce::Image x2KnobImage;
    juce::Image knobImage2x;
    juce::Image x2KnobImage2x;
    juce::Image bypassedKnobImage;
    juce::Image bypassedKnobImage2x;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainKnobLookAndFeel)
};
