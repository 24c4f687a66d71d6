#pragma once

#include "editor/sections/EditorSection.h"

// FILTER: the drive filter's cutoff, resonance and mix, in use with x2 and in place of a
// bypassed Transistor circuit.
class DriveFilterSection : public EditorSection
{
public:
    explicit DriveFilterSection (const Context& context);

    void paintUnderControls (juce::Graphics& g) override;

private:
    std::vector<ParameterSlider*> knobs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DriveFilterSection)
};
