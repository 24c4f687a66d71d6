/*
 * Implements the shared ring knob. The constructor decodes the two ring pictures and keeps the
 * style. drawRingKnob paints the picture, the arc and the dot, then returns the arc so that
 * subclasses can start modulation arcs from its value angle. fillFlatButtonBackground gives
 * subclasses one flat button face.
 */
#include "editor/look/RingKnobLookAndFeel.h"

#include "editor/Palette.h"
#include "editor/look/DisplayScale.h"

RingKnobLookAndFeel::RingKnobLookAndFeel (EmbeddedResources::Resource ring, EmbeddedResources::Resource ring2x,
                                          const RingKnobStyle& ringKnobStyle)
    : style (ringKnobStyle)
{
    ringImage = EmbeddedResources::loadImage (ring);
    ringImage2x = EmbeddedResources::loadImage (ring2x);
}

RingKnobLookAndFeel::~RingKnobLookAndFeel() = default;

void RingKnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                            float sliderPosition, float rotaryStartAngle, float rotaryEndAngle,
                                            juce::Slider& slider)
{
    drawRingKnob (g, x, y, width, height, sliderPosition, rotaryStartAngle, rotaryEndAngle, slider);
}

KnobPainting::ValueArc RingKnobLookAndFeel::drawRingKnob (juce::Graphics& g, int x, int y, int width, int height,
                                                          float sliderPosition, float rotaryStartAngle,
                                                          float rotaryEndAngle, juce::Slider& slider) const
{
    const auto arc = KnobPainting::valueArc (x, y, width, height, style.inset, sliderPosition, rotaryStartAngle,
                                             rotaryEndAngle, style.bipolar);
    // A style colour overrides the fill colour. Only a style with none follows the colour looked
    // up from the slider or its look-and-feel.
    const auto colour = style.arcColour.value_or (slider.findColour (juce::Slider::rotarySliderFillColourId));
    const bool enabled = slider.isEnabled();

    // The picture is painted first so that the arc and dot lie over it.
    DisplayScale::drawPicture (g, slider, ringImage, ringImage2x);

    if (enabled)
        KnobPainting::strokeValueArc (g, arc, colour);

    // A disabled knob loses its arc; the dot stays only if the style asks for it.
    if (enabled || style.dotWhenDisabled)
        KnobPainting::fillValueDot (g, arc, colour);

    // Returned so that callers start their modulation arcs at the same value angle.
    return arc;
}

void RingKnobLookAndFeel::fillFlatButtonBackground (juce::Graphics& g, const juce::Button& button)
{
    juce::Path background;
    // Covers the button's whole local bounds with corners rounded by 2. The colour, highlight and
    // down arguments are never consulted.
    background.addRoundedRectangle (0.0f, 0.0f, (float) button.getWidth(), (float) button.getHeight(), 2.0f, 2.0f, true,
                                    true, true, true);

    g.setColour (Palette::buttonFace);
    g.fillPath (background);
}
