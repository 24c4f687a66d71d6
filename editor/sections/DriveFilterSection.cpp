/*
 * Builds the drive filter's three knobs. On each paint, it enables or disables them and lights or
 * dims the titles, depending on whether the switches read at that moment put the filter in use.
 * The check runs at every paint, so the section follows switches the host changed.
 */
#include "editor/sections/DriveFilterSection.h"

#include "editor/Palette.h"
#include "editor/sections/CircuitSwitches.h"
#include "editor/sections/SectionTitles.h"
#include "processor/VelkaronAudioProcessor.h"

DriveFilterSection::DriveFilterSection (const Context& context)
    : EditorSection (context)
{
    using namespace ValueTexts;
    namespace Id = ParameterIds;
    auto& looks = lookAndFeels;

    knobs = {
        &addKnob ("driveFilterCutSlider", Id::driveFilterCut, looks.smallKnobLookAndFeel,
                  cutoff (processor, *processor.parameters.driveFilterCutParam)),
        &addKnob ("driveFilterResSlider", Id::driveFilterRes, looks.smallKnobLookAndFeel, resonance()),
        &addKnob ("driveFilterMixSlider", Id::driveFilterMix, looks.smallKnobLookAndFeel, percent ("MIX: ", "%")),
    };
}

void DriveFilterSection::paintUnderControls (juce::Graphics& g)
{
    // The knobs' enabled state is set only here, so it matches the switches as of the last paint.
    const bool inUse = CircuitSwitches::of (processor).driveFilterInUse();

    for (auto* knob : knobs)
        knob->setEnabled (inUse);

    SectionTitles::useFont (g, 12.0f);
    // When the filter is in use, the heading is lit and the labels are highlighted; otherwise all
    // of them are dim.
    g.setColour (inUse ? Palette::lit : Palette::dim);
    SectionTitles::draw (g, "FILTER", { 210, 43, 56, 18 });
    g.setColour (inUse ? Palette::highlight : Palette::dim);
    SectionTitles::draw (g, "FREQ", { 238, 108, 56, 18 });
    SectionTitles::draw (g, "Q", { 312, 103, 56, 18 });
    SectionTitles::draw (g, "MIX", { 263, 173, 56, 18 });
}
