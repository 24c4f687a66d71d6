/*
 * Draws the drive knob in three steps. faceFor reads the ToggleParameterSlider's drive-model, x2
 * and bypass parameters to pick one of three face pictures. drawFace paints that face at 1x or 2x.
 * drawRotarySlider then adds the value arc, the dot and a ring showing the live modulation, in a
 * colour that follows the face. All six pictures are decoded once, in the constructor.
 */
#include "editor/look/MainKnobLookAndFeel.h"

#include "editor/EmbeddedResources.h"
#include "editor/Palette.h"
#include "editor/look/DisplayScale.h"
#include "editor/look/KnobPainting.h"
#include "editor/widgets/ToggleParameterSlider.h"

MainKnobLookAndFeel::MainKnobLookAndFeel()
{
    knobImage = EmbeddedResources::loadImage (EmbeddedResources::mainKnobImage());
    knobImage2x = EmbeddedResources::loadImage (EmbeddedResources::mainKnobImage2x());
    x2KnobImage = EmbeddedResources::loadImage (EmbeddedResources::mainKnobX2Image());
    x2KnobImage2x = EmbeddedResources::loadImage (EmbeddedResources::mainKnobX2Image2x());
    bypassedKnobImage = EmbeddedResources::loadImage (EmbeddedResources::mainKnobBypassedImage());
    bypassedKnobImage2x = EmbeddedResources::loadImage (EmbeddedResources::mainKnobBypassedImage2x());
}

MainKnobLookAndFeel::~MainKnobLookAndFeel() = default;

MainKnobLookAndFeel::Face MainKnobLookAndFeel::faceFor (const juce::Slider& slider)
{
    // Any other slider gets the normal face and, later on, no modulation ring.
    const auto* knob = dynamic_cast<const ToggleParameterSlider*> (&slider);

    if (knob == nullptr)
        return Face::normal;

    // Truncated to int; the value 1 is the model the comment below calls Tube.
    const bool tube = (int) knob->driveModelParam->getValue() == 1;
    // Any non-zero value counts as on.
    const bool x2On = knob->x2Param->getValue() != 0.0f;

    // Bypassing only takes the Transistor circuit out; the Tube model ignores it.
    if (! tube && knob->bypassDriveParam->getValue() != 0.0f)
        return Face::bypassed;

    // Reached with the tube model or with the bypass off. For example, tube with x2 on and the
    // bypass on gives the x2 face.
    return x2On ? Face::x2 : Face::normal;
}

void MainKnobLookAndFeel::drawFace (juce::Graphics& g, const juce::Slider& slider, Face face) const
{
    switch (face)
    {
        case Face::x2:
            DisplayScale::drawPicture (g, slider, x2KnobImage, x2KnobImage2x);
            break;
        case Face::bypassed:
            DisplayScale::drawPicture (g, slider, bypassedKnobImage, bypassedKnobImage2x);
            break;
        case Face::normal:
            DisplayScale::drawPicture (g, slider, knobImage, knobImage2x);
            break;
    }
}

void MainKnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                            float sliderPosition, float rotaryStartAngle, float rotaryEndAngle,
                                            juce::Slider& slider)
{
    const auto face = faceFor (slider);
    // The x2 face draws in the hot colour; the normal and bypassed faces both use the drive
    // colour.
    const auto colour = face == Face::x2 ? Palette::hot : Palette::drive;

    // The face is painted first so that the arc, dot and ring paint over it.
    drawFace (g, slider, face);

    // Inset 18 and never bipolar. For example, a 100×100 box gives inner 64 and radius 64 / 2.4 −
    // 2 ≈ 24.67.
    const auto arc = KnobPainting::valueArc (x, y, width, height, 18, sliderPosition, rotaryStartAngle, rotaryEndAngle,
                                             false);
    const bool enabled = slider.isEnabled();

    if (enabled)
        KnobPainting::strokeValueArc (g, arc, colour);

    // The dot is drawn even when the knob is disabled, marking the value without an arc.
    KnobPainting::fillValueDot (g, arc, colour);

    const auto* knob = dynamic_cast<const ToggleParameterSlider*> (&slider);
    const auto area = KnobPainting::modulationArea (x, y, width, height);
    const auto ringRadius = area.size - 1.0f;

    // No ring is drawn when the knob is disabled, on any other slider class, or when the box's
    // smaller side is 24 pixels or less. At 24 pixels, size = 4 / 4.4 ≈ 0.91, so the ring radius
    // is ≤ 0.
    if (! enabled || knob == nullptr || ringRadius <= 0.0f)
        return;

    const auto end = KnobPainting::modulatedAngle (arc.valueAngle, knob->getShownModulation(), rotaryStartAngle,
                                                   rotaryEndAngle);
    // Butt caps make the ring end exactly at the value angle and at the modulated angle.
    KnobPainting::strokeArc (g, area.centre, ringRadius, arc.valueAngle, end, colour, 2.0f, juce::PathStrokeType::butt);
}
