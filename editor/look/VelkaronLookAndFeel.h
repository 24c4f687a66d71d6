#pragma once

#include "editor/look/RingKnobLookAndFeel.h"

// The editor's main look-and-feel: the embedded typeface for every font, plain 60-pixel
// ring knobs, the two-position drive-model switch and a flat button background.
class VelkaronLookAndFeel : public RingKnobLookAndFeel
{
public:
    VelkaronLookAndFeel();
    ~VelkaronLookAndFeel() override;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle style, juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelkaronLookAndFeel)
};
