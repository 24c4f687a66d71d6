/*
 * Sets the rotary fill colour on six of the ten look-and-feels, once, at construction. A ring knob
 * whose style has no arc colour of its own then draws its arc in this colour.
 */
#include "editor/look/KnobLookAndFeels.h"

#include "editor/Palette.h"

KnobLookAndFeels::KnobLookAndFeels()
{
    const std::pair<juce::LookAndFeel*, juce::Colour> colours[] = {
        { &velkaronLookAndFeel, Palette::accent },         { &bipolarLookAndFeel, Palette::accent },
        { &bipolarSmallKnobLookAndFeel, Palette::accent }, { &velkaronRedLookAndFeel, Palette::hot },
        { &bipolarSmallKnobRedLookAndFeel, Palette::hot }, { &bipolarBlueLookAndFeel, Palette::drive },
    };

    for (const auto& [lookAndFeel, colour] : colours)
        lookAndFeel->setColour (juce::Slider::rotarySliderFillColourId, colour);
}
