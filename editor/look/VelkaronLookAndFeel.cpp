/*
 * Supplies the main look. Its ring knobs take their arc colour from the fill colour and keep the
 * dot when disabled. It uses one embedded typeface for all fonts, draws flat buttons, and draws
 * linear sliders as a two-position switch.
 */
#include "editor/look/VelkaronLookAndFeel.h"

#include "editor/Palette.h"

VelkaronLookAndFeel::VelkaronLookAndFeel()
    : RingKnobLookAndFeel (EmbeddedResources::knobRing(), EmbeddedResources::knobRing2x(),
                           { 1, false, std::nullopt, true })
{
}

VelkaronLookAndFeel::~VelkaronLookAndFeel() = default;

juce::Typeface::Ptr VelkaronLookAndFeel::getTypefaceForFont (const juce::Font&)
{
    // One typeface for the whole module, whatever family or style is asked for; the
    // runtime's guarded static makes a racing second caller wait for the first.
    static const juce::Typeface::Ptr typeface = []
    {
        const auto font = EmbeddedResources::uiFont();
        // Built on the first call only; every later call returns the same pointer.
        return juce::Typeface::createSystemTypefaceFor (font.data, (size_t) font.size);
    }();

    return typeface;
}

void VelkaronLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool,
                                                bool)
{
    fillFlatButtonBackground (g, button);
}

void VelkaronLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                            float, float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    // Always a horizontal two-position switch, whatever the style says.
    const auto left = (float) x;
    // The vertical centre of the track. The outline is 7 high; the sunken fill is 5 high and one
    // pixel further in.
    const auto centreY = (float) y + (float) height / 2.0f;

    g.setColour (Palette::switchOutline);
    g.drawRoundedRectangle (left + 5.0f, centreY - 3.0f, (float) width - 10.0f, 7.0f, 2.5f, 1.0f);

    g.setColour (Palette::sunken);
    g.fillRoundedRectangle (left + 6.0f, centreY - 2.0f, (float) width - 12.0f, 5.0f, 2.5f);

    const auto value = (int) slider.getValue();
    // Values truncate, so 0.7 counts as 0. A value of 1 centres the thumb at width and 0 at
    // height; for example, a 40×20 box gives 40 and 20. Any other value uses sliderPos.
    const auto thumbX = value == 1 ? (float) width : value == 0 ? (float) height : sliderPos;
    // A diameter of 1.5 times the look-and-feel's thumb radius.
    const auto thumbDiameter = 1.5f * (float) getSliderThumbRadius (slider);

    g.setColour (Palette::drive);
    g.fillEllipse (thumbX - thumbDiameter / 2.0f, centreY - thumbDiameter / 2.0f, thumbDiameter, thumbDiameter);
}
