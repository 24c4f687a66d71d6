/*
 * Draws a bipolar ring knob with an accent arc, then a full-travel modulation track on the inner
 * circle. For an enabled ParameterSlider, it also draws the live modulation on that same radius.
 */
#include "editor/look/SliderBiWithModLookAndFeel.h"

#include "editor/Palette.h"
#include "editor/widgets/ParameterSlider.h"

SliderBiWithModLookAndFeel::SliderBiWithModLookAndFeel()
    : RingKnobLookAndFeel (EmbeddedResources::knobRing(), EmbeddedResources::knobRing2x(),
                           { 2, true, Palette::accent, false })
{
}

SliderBiWithModLookAndFeel::~SliderBiWithModLookAndFeel() = default;

void SliderBiWithModLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                   float sliderPosition, float rotaryStartAngle, float rotaryEndAngle,
                                                   juce::Slider& slider)
{
    const auto accent = Palette::accent;
    drawRingKnob (g, x, y, width, height, sliderPosition, rotaryStartAngle, rotaryEndAngle, slider);

    const auto area = KnobPainting::modulationArea (x, y, width, height);
    // Thickness is half the size, capped at 3. For example, a 60×60 box gives size ≈ 9.09,
    // thickness 3 and radius ≈ 7.59, so the stroke's outer edge lies on the size.
    const auto thickness = juce::jmin (area.size / 2.0f, 3.0f);
    const auto radius = area.size - thickness / 2.0f;

    // The track is drawn even on a disabled knob or on another slider class.
    KnobPainting::strokeArc (g, area.centre, radius, rotaryStartAngle, rotaryEndAngle, accent, thickness,
                             juce::PathStrokeType::rounded);

    const auto* knob = dynamic_cast<const ParameterSlider*> (&slider);

    if (knob == nullptr || ! slider.isEnabled())
        return;

    // The live modulation runs from the plain (not the bipolar) value angle.
    const auto valueAngle = rotaryStartAngle + sliderPosition * (rotaryEndAngle - rotaryStartAngle);
    // For example, with start 2, end 8 and position 0.25, valueAngle is 3.5; a modulation of 0.5
    // gives 3.5 + 3 = 6.5, which is within 8.
    const auto end = KnobPainting::modulatedAngle (valueAngle, knob->getShownModulation(), rotaryStartAngle,
                                                   rotaryEndAngle);

    KnobPainting::strokeArc (g, area.centre, radius, valueAngle, end, accent, thickness, juce::PathStrokeType::rounded);
}
