#pragma once

#include "editor/sections/EditorSection.h"

// The post filter (PF) with its cutoff, modulation amount, resonance, mix and on/off switch,
// and the output: feedback, mix and volume.
class OutputSection : public EditorSection
{
public:
    explicit OutputSection (const Context& context);

    void paintUnderControls (juce::Graphics& g) override;

    // The post-filter cutoff knob's ring, in -1..1.
    void showModulation (float toneFilterCut);

private:
    ParameterSlider* toneFilterCutKnob = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OutputSection)
};
