/*
 * Builds the SCULPT controls at their scene places and paints their title, always lit; nothing
 * here depends on the circuit.
 */
#include "editor/sections/TransientShaperSection.h"

#include "editor/Palette.h"
#include "editor/sections/SectionTitles.h"
#include "editor/widgets/ZorSVGButton.h"
#include "processor/VelkaronAudioProcessor.h"

TransientShaperSection::TransientShaperSection (const Context& context)
    : EditorSection (context)
{
    using namespace ValueTexts;
    namespace Id = ParameterIds;
    const auto& p = processor.parameters;
    auto& looks = lookAndFeels;

    // Punch and body read around their middle: 0.75 shows 50.0 %.
    addKnob ("punchSlider", Id::attackTime, looks.bipolarLookAndFeel, bipolarPercent ("PUNCH: "));
    addKnob ("bodySlider", Id::releaseTime, looks.bipolarLookAndFeel, bipolarPercent ("BODY: "));
    // Speed falls as the knob rises, by the square: 0.5 shows (1 - 0.25) × 100 = 75.0 %, and 1
    // shows 0.0 %.
    addKnob ("transientShaperSpeedSlider", Id::transientShaperSpeed, looks.smallKnobLookAndFeel,
             [] (float v) { return "SPEED: " + number ((1.0f - v * v) * 100.0f) + " %"; });
    // Reads the parameter, not the slider, and divides by 3: a value of 1.5 shows 50.0 %.
    addKnob ("transientShaperCharacterSlider", Id::transientShaperCharacter, looks.smallKnobLookAndFeel,
             [&p] (float)
             { return "Character: " + number (p.transientShaperCharacterParam->get() / 3.0f * 100.0f) + " %"; });
    // With a null look-and-feel the button draws with the one it inherits.
    addToggle (std::make_unique<ZorSVGButton> (p.extSideChainParam, ""), "sideChainExtButton", nullptr,
               *p.extSideChainParam,
               { "External Sidechain : On", "External Sidechain : Off", "External Sidechain : On",
                 "External Sidechain : Off" });
}

void TransientShaperSection::paintUnderControls (juce::Graphics& g)
{
    SectionTitles::useFont (g, 12.0f);
    g.setColour (Palette::lit);
    SectionTitles::draw (g, "SCULPT", { 122, 84, 56, 18 });
}
