/*
 * Builds the morph and bias controls and keeps them in step with the circuit. The constructor
 * disables from the bypass and model alone; each paint asks CircuitSwitches again, enables or
 * disables morph and Alt. through enableFor, and dims their titles to match. The bias title reads
 * BIAS for the tube model and ASYM otherwise.
 */
#include "editor/sections/ShaperSection.h"

#include "editor/Palette.h"
#include "editor/sections/CircuitSwitches.h"
#include "editor/sections/SectionTitles.h"
#include "processor/VelkaronAudioProcessor.h"

ShaperSection::ShaperSection (const Context& context)
    : EditorSection (context)
{
    using namespace ValueTexts;
    namespace Id = ParameterIds;
    const auto& p = processor.parameters;
    auto& looks = lookAndFeels;

    // Morph, its modulation amount and the Alt. button are kept for enabling; morph and bias for
    // their rings.
    morphKnob = &addKnob ("morphSlider", Id::morph, looks.sliderWithModLookAndFeel, percent ("AMOUNT: ", " %"));
    // The button carries no text of its own; the ALT title is painted under it.
    altButton = &addToggle (std::make_unique<ZorButton> (p.enablePuncher2Param, ""), "enablePuncher2Button",
                            &looks.velkaronLookAndFeel, *p.enablePuncher2Param,
                            { "Alt Morph : On", "Alt Morph : Off", "Alt. Morph : On", "Alt. Morph : Off" });
    morphModAmountKnob = &addKnob ("morphModAmountSlider", Id::morphModAmount, looks.bipolarSmallKnobLookAndFeel,
                                   percent ("MOD: ", " %"));
    biasKnob = &addKnob ("biasSlider", Id::bias, looks.sliderWithModLookAndFeel, percent ("AMOUNT: ", " %"));
    addKnob ("biasModAmountSlider", Id::biasModAmount, looks.bipolarSmallKnobLookAndFeel, percent ("MOD: ", " %"));

    // Construction only ever disables, by the bypass and the model alone; the first paint sets
    // what the whole circuit asks.
    const auto circuit = CircuitSwitches::of (processor);

    if (circuit.bypass)
    {
        morphKnob->setEnabled (false);
        morphModAmountKnob->setEnabled (false);
        altButton->setEnabled (false);
    }

    // Alt. is disabled for the tube model even when the circuit is not bypassed.
    if (circuit.tube)
        altButton->setEnabled (false);
}

void ShaperSection::enableFor (const CircuitSwitches& circuit)
{
    // Unlike construction, this can enable as well as disable, since it sets every one of these
    // controls from the circuit.
    morphKnob->setEnabled (circuit.shaperInUse());
    morphModAmountKnob->setEnabled (circuit.shaperInUse());
    altButton->setEnabled (circuit.altInUse());
}

void ShaperSection::showModulation (float bias, float morph)
{
    biasKnob->setModulationValue (bias);
    morphKnob->setModulationValue (morph);
}

void ShaperSection::paintUnderControls (juce::Graphics& g)
{
    const auto circuit = CircuitSwitches::of (processor);
    const auto lit = Palette::lit;
    const auto dim = Palette::dim;
    const auto highlight = Palette::highlight;

    SectionTitles::useFont (g, 12.0f);
    g.setColour (lit);
    SectionTitles::draw (g, circuit.tube ? "BIAS" : "ASYM", { 573, 359, 56, 18 });

    // Run inside paint so that each repaint brings the enabled states up to date with the circuit.
    enableFor (circuit);

    g.setColour (circuit.shaperInUse() ? lit : dim);
    SectionTitles::draw (g, "MORPH", { 573, 43, 56, 18 });
    // MOD and AMOUNT share one colour, highlighted while the shaper is in use.
    g.setColour (circuit.shaperInUse() ? highlight : dim);
    SectionTitles::draw (g, "MOD", { 472, 103, 56, 18 });
    SectionTitles::draw (g, "AMOUNT", { 539, 158, 56, 18 });

    SectionTitles::useFont (g, 10.0f);
    g.setColour (circuit.altInUse() ? highlight : dim);
    SectionTitles::draw (g, "ALT", { 523, 38, 56, 18 });
}
