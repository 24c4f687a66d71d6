/*
 * Draws the plain ring knob through drawRingKnob. Then, only for an enabled ParameterSlider, it
 * adds a thin butt-capped arc on the inner circle, running from the returned value angle to where
 * the shown modulation moves it.
 */
#include "editor/look/SliderWithModLookAndFeel.h"

#include "editor/Palette.h"
#include "editor/widgets/ParameterSlider.h"

SliderWithModLookAndFeel::SliderWithModLookAndFeel()
    : RingKnobLookAndFeel (EmbeddedResources::knobRing(), EmbeddedResources::knobRing2x(),
                           { 2, false, Palette::accent, false })
{
}

SliderWithModLookAndFeel::~SliderWithModLookAndFeel() = default;

void SliderWithModLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                 float sliderPosition, float rotaryStartAngle, float rotaryEndAngle,
                                                 juce::Slider& slider)
{
    const auto arc = drawRingKnob (g, x, y, width, height, sliderPosition, rotaryStartAngle, rotaryEndAngle, slider);

    const auto* knob = dynamic_cast<const ParameterSlider*> (&slider);

    if (knob == nullptr || ! slider.isEnabled())
        return;

    const auto area = KnobPainting::modulationArea (x, y, width, height);
    // The radius is one pixel inside the area size but never below zero; a size of 0.6 gives
    // radius 0.
    const auto radius = area.size - juce::jmin (1.0f, area.size);
    const auto end = KnobPainting::modulatedAngle (arc.valueAngle, knob->getShownModulation(), rotaryStartAngle,
                                                   rotaryEndAngle);

    KnobPainting::strokeArc (g, area.centre, radius, arc.valueAngle, end, Palette::accent, 2.0f,
                             juce::PathStrokeType::butt);
}
