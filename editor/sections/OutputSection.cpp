/*
 * Builds the post-filter and output controls at their scene places and paints the post filter's
 * title, always lit.
 */
#include "editor/sections/OutputSection.h"

#include "editor/Palette.h"
#include "editor/sections/SectionTitles.h"
#include "editor/widgets/ZorButton.h"
#include "processor/VelkaronAudioProcessor.h"

#include <cmath>

OutputSection::OutputSection (const Context& context)
    : EditorSection (context)
{
    using namespace ValueTexts;
    namespace Id = ParameterIds;
    const auto& p = processor.parameters;
    auto& looks = lookAndFeels;

    // The cutoff knob is kept so that showModulation can drive its ring.
    toneFilterCutKnob = &addKnob ("toneFilterCutSlider", Id::toneFilterCut, looks.sliderWithModLookAndFeel,
                                  cutoff (processor, *p.toneFilterCutParam));
    // Reads the parameter rather than the slider: 0.25 shows (0.25 - 0.5) × 200 = -50.0 %.
    addKnob ("toneFilterCutModSlider", Id::toneFilterCutMod, looks.bipolarSmallKnobLookAndFeel,
             [&p] (float) { return "MOD: " + number ((p.toneFilterCutModParam->get() - 0.5f) * 200.0f) + " %"; });
    addKnob ("toneFilterResSlider", Id::toneFilterRes, looks.smallKnobLookAndFeel, resonance());
    addKnob ("toneFilterMixSlider", Id::toneFilterMix, looks.smallKnobLookAndFeel, percent ("MIX: ", "%"));
    addToggle (std::make_unique<ZorButton> (p.toneFilterOnOffParam, "PF On/Off"), "toneFilterOnOffButton",
               &looks.velkaronLookAndFeel, *p.toneFilterOnOffParam,
               { "Post Filter : Enabled", "Post Filter : Disabled", "Post Filter : Enabled",
                 "Post Filter : Disabled" });
    addKnob ("feedbackSlider", Id::feedback, looks.smallKnobLookAndFeel, percent ("FEED: ", " %"));
    addKnob ("mixSlider", Id::mix, looks.smallKnobLookAndFeel, percent ("MIX: ", " %"));
    // 0.5 shows 10 × log10 (0.5), about -3.0 dB, and 1 shows 0.0 dB.
    addKnob ("volumeSlider", Id::volume, looks.velkaronLookAndFeel,
             [] (float v) { return "VOLUME: " + number (10.0f * std::log10 (v)) + " dB"; });
}

// Set in the constructor, so never null once the section exists.
void OutputSection::showModulation (float toneFilterCut) { toneFilterCutKnob->setModulationValue (toneFilterCut); }

void OutputSection::paintUnderControls (juce::Graphics& g)
{
    SectionTitles::useFont (g, 12.0f);
    g.setColour (Palette::lit);
    SectionTitles::draw (g, "PF", { 661, 225, 56, 18 });
}
