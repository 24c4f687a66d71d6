#pragma once

#include "editor/sections/EditorSection.h"

// SCULPT: the transient shaper's Punch, Body, Speed and Character, and the switch to the
// external sidechain.
class TransientShaperSection : public EditorSection
{
public:
    explicit TransientShaperSection (const Context& context);

    void paintUnderControls (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransientShaperSection)
};
