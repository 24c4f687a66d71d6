#pragma once

#include "editor/sections/EditorSection.h"
#include "editor/widgets/ZorButton.h"

struct CircuitSwitches;

// The shaper: MORPH with its modulation amount and the Alt. shapers, and the ASYM / BIAS
// with its modulation amount. Morph and Alt. belong to the circuits that shape.
class ShaperSection : public EditorSection
{
public:
    explicit ShaperSection (const Context& context);

    void paintUnderControls (juce::Graphics& g) override;

    void enableFor (const CircuitSwitches& circuit);

    // The rings of the bias and morph knobs, in -1..1.
    void showModulation (float bias, float morph);

private:
    ParameterSlider* morphKnob = nullptr;
    ZorButton* altButton = nullptr;
    ParameterSlider* morphModAmountKnob = nullptr;
    ParameterSlider* biasKnob = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ShaperSection)
};
