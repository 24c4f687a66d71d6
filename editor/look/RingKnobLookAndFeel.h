#pragma once

#include "editor/EmbeddedResources.h"
#include "editor/look/KnobPainting.h"

#include <JuceHeader.h>

#include <optional>

// Common ground of the knob look-and-feels that draw a static ring picture (1x, or 2x at
// half size on a scaled display) with the value arc and dot over it. Each instance
// decodes its own two ring pictures, once; a picture that does not decode is skipped.
class RingKnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    ~RingKnobLookAndFeel() override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosition,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

protected:
    struct RingKnobStyle
    {
        int inset;                             // of the arc's area, on every side
        bool bipolar;                          // the arc grows from 12 o'clock either way
        std::optional<juce::Colour> arcColour; // none: the slider's rotary fill colour
        bool dotWhenDisabled;
    };

    RingKnobLookAndFeel (EmbeddedResources::Resource ring, EmbeddedResources::Resource ring2x,
                         const RingKnobStyle& ringKnobStyle);

    KnobPainting::ValueArc drawRingKnob (juce::Graphics& g, int x, int y, int width, int height, float sliderPosition,
                                         float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) const;

    // The same flat background in every state: hover and press do not show.
    static void fillFlatButtonBackground (juce::Graphics& g, const juce::Button& button);

    juce::Image ringImage;
    juce::Image ringImage2x;

private:
    const RingKnobStyle style;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RingKnobLookAndFeel)
};
