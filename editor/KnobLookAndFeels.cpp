/*
 * Gives six of the knob look-and-feels their ring fill colour: three take the accent colour, two
 * take red and one takes blue. The other four keep their own defaults.
 */
#include "editor/KnobLookAndFeels.h"

#include "processor/PluginConstants.h"

KnobLookAndFeels::KnobLookAndFeels()
{
    const juce::Colour red { 0xffff314e };
    const juce::Colour blue { 0xff80d3e8 };
    // Pointers to the LookAndFeel base let the differing types share one table.
    const std::pair<juce::LookAndFeel*, juce::Colour> colours[] = {
        { &velkaronLookAndFeel, PluginConstants::accentColour },
        { &bipolarLookAndFeel, PluginConstants::accentColour },
        { &bipolarSmallKnobLookAndFeel, PluginConstants::accentColour },
        { &velkaronRedLookAndFeel, red },
        { &bipolarSmallKnobRedLookAndFeel, red },
        { &bipolarBlueLookAndFeel, blue },
    };

    for (const auto& [lookAndFeel, colour] : colours)
        lookAndFeel->setColour (juce::Slider::rotarySliderFillColourId, colour);
}
