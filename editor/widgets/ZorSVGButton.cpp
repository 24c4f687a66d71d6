/*
 * Loads the sidechain drawable once, with a copy recoloured from the lit to the accent colour,
 * then toggles its parameter on press and sends a change message on release without checking
 * whether it is enabled; painting stops after setting the font when disabled.
 */
#include "editor/widgets/ZorSVGButton.h"

#include "editor/EmbeddedResources.h"
#include "editor/Palette.h"

ZorSVGButton::ZorSVGButton (juce::AudioProcessorParameter* parameterToToggle, const juce::String& buttonText)
    : ParameterToggleButton (parameterToToggle, buttonText)
{
    background = EmbeddedResources::loadDrawable (EmbeddedResources::sideChainButtonBackground());

    // A failed load leaves both drawables null, and paint then draws only the label.
    if (background != nullptr)
    {
        backgroundOn = background->createCopy();
        backgroundOn->replaceColour (Palette::lit, Palette::accent);
    }

    startTimer (100);
}

void ZorSVGButton::mouseDown (const juce::MouseEvent&) { toggleParameter(); }

void ZorSVGButton::mouseUp (const juce::MouseEvent&) { sendChangeMessage(); }

void ZorSVGButton::paint (juce::Graphics& g)
{
    auto font = g.getCurrentFont();
    font.setExtraKerningFactor (0.05f);
    font.setHeight (18.0f);
    g.setFont (font);

    if (! isEnabled())
        return;

    if (background != nullptr)
        background->draw (g, 1.0f);

    if (isOn && backgroundOn != nullptr)
        backgroundOn->draw (g, 1.0f);

    g.drawText (text, juce::Rectangle<float> (20.0f, 2.0f, 100.0f, 30.0f), juce::Justification::centredLeft, true);
}
